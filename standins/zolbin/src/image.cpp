// Reader of the text format of hardware-applet images. One statement per line; the first statement
// is the header:
//
//   hardware-applet 1
//   register <name> id=<1..1000000> width=<1..64> access=rw|ro
//            [scope=dma|board] [kind=int|double|text] [count=<1..1048576>] [start=<value>] [attr=<text>]
//   event <name> index=<0..2147483647> kind=<int32>
//
// Fields may come in any order, each at most once. Defaults: scope=dma, kind=int, count=1, start 0
// (0.0, ""), attr "". An int start is decimal, 0x hexadecimal or negative decimal and must fit the
// width (negative values are stored as the width's two's complement); a double start is a finite
// decimal; a text start has at most 255 bytes. A name is a bare word (printable ASCII without space, '"',
// '=' or '#') or a "quoted" name of printable ASCII, blanks included (design registers such as
// "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0"). A value is a bare word or a "quoted"
// text. Quoted texts and names take \" and \\ as escapes.
// '#' outside quotes starts a comment; blank lines, tabs and CRLF line ends are fine. Register names
// and ids, event names and indices are unique; register order is kept, events are sorted by index.
#include "image.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace zolbin {
namespace {

struct Field {
    std::string_view key;
    std::string value;
    bool quoted = false;
};

// A statement split into its keyword, its optional name and its key=value fields.
struct Statement {
    std::string_view keyword;
    std::string name;
    bool quotedName = false;
    std::vector<Field> fields;
};

class ParseError {
  public:
    explicit ParseError(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

  private:
    std::string message_;
};

[[noreturn]] void fail(const std::string& message) {
    throw ParseError(message);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// Characters of names and bare values: printable, not space, quote, '=' or '#'.
bool isWordChar(char c) {
    return c > 0x20 && c < 0x7f && c != '"' && c != '=' && c != '#';
}

bool isKeyChar(char c) {
    return c >= 'a' && c <= 'z';
}

class LineLexer {
  public:
    explicit LineLexer(std::string_view line) : line_(line) {}

    Statement statement() {
        Statement s;
        skipSpace();
        if (atEnd()) return s;
        s.keyword = word("keyword");
        skipSpace();
        if (atEnd()) return s;
        if (!isFieldStart()) {
            if (line_[pos_] == '"') {
                s.name = quoted();
                s.quotedName = true;
                expectSeparator();
                for (char c : s.name)
                    if (c < 0x20 || c > 0x7e) fail("a quoted name holds printable characters only");
            } else {
                s.name = std::string(word("name"));
            }
            skipSpace();
        }
        while (!atEnd()) {
            s.fields.push_back(field());
            skipSpace();
        }
        return s;
    }

  private:
    bool atEnd() const { return pos_ == line_.size() || line_[pos_] == '#'; }

    void skipSpace() {
        while (pos_ < line_.size() && isSpace(line_[pos_])) ++pos_;
    }

    bool isFieldStart() const {
        std::size_t p = pos_;
        while (p < line_.size() && isKeyChar(line_[p])) ++p;
        return p > pos_ && p < line_.size() && line_[p] == '=';
    }

    std::string_view word(const char* what) {
        std::size_t start = pos_;
        while (pos_ < line_.size() && isWordChar(line_[pos_])) ++pos_;
        if (pos_ == start) fail(std::string("bad character where a ") + what + " belongs");
        expectSeparator();
        return line_.substr(start, pos_ - start);
    }

    Field field() {
        if (!isFieldStart()) fail("expected key=value");
        Field f;
        std::size_t start = pos_;
        while (line_[pos_] != '=') ++pos_;
        f.key = line_.substr(start, pos_ - start);
        ++pos_;
        if (pos_ < line_.size() && line_[pos_] == '"') {
            f.quoted = true;
            f.value = quoted();
        } else {
            std::size_t valueStart = pos_;
            while (pos_ < line_.size() && isWordChar(line_[pos_])) ++pos_;
            if (pos_ == valueStart) fail("empty value of '" + std::string(f.key) + "'");
            f.value = std::string(line_.substr(valueStart, pos_ - valueStart));
        }
        expectSeparator();
        return f;
    }

    std::string quoted() {
        std::string text;
        ++pos_;  // opening quote
        for (;;) {
            if (pos_ == line_.size()) fail("unterminated quoted text");
            char c = line_[pos_++];
            if (c == '"') return text;
            if (c == '\\') {
                if (pos_ == line_.size()) fail("unterminated quoted text");
                c = line_[pos_++];
                if (c != '"' && c != '\\') fail("unknown escape in quoted text");
            }
            text.push_back(c);
        }
    }

    void expectSeparator() const {
        if (pos_ < line_.size() && !isSpace(line_[pos_]) && line_[pos_] != '#')
            fail("missing space after a token");
    }

    std::string_view line_;
    std::size_t pos_ = 0;
};

// The fields of one statement by key, each allowed once and only if the statement knows it.
class Fields {
  public:
    Fields(const std::vector<Field>& fields, std::initializer_list<std::string_view> known) {
        for (const Field& f : fields) {
            if (std::find(known.begin(), known.end(), f.key) == known.end())
                fail("unknown field '" + std::string(f.key) + "'");
            for (const Field* seen : present_)
                if (seen->key == f.key) fail("field '" + std::string(f.key) + "' given twice");
            present_.push_back(&f);
        }
    }

    const Field* find(std::string_view key) const {
        for (const Field* f : present_)
            if (f->key == key) return f;
        return nullptr;
    }

    const Field& require(std::string_view key) const {
        const Field* f = find(key);
        if (f == nullptr) fail("missing field '" + std::string(key) + "'");
        return *f;
    }

  private:
    std::vector<const Field*> present_;
};

// Whole-text number conversions (locale-free): nothing but the number may be in the text.
template <typename T, typename Format>
std::optional<T> parseNumber(std::string_view text, Format format) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int64_t parseDecimal(const Field& f, int64_t min, int64_t max) {
    std::optional<int64_t> v = f.quoted ? std::nullopt : parseNumber<int64_t>(f.value, 10);
    if (!v || *v < min || *v > max)
        fail("'" + std::string(f.key) + "' must be a number in " + std::to_string(min) + ".." +
             std::to_string(max));
    return *v;
}

// An integer start value: decimal, 0x hexadecimal or negative decimal that fits the width; stored as
// the register's bits.
uint64_t parseIntegerStart(const Field& f, int32_t widthBits) {
    const uint64_t mask = widthBits == 64 ? ~uint64_t{0} : (uint64_t{1} << widthBits) - 1;
    std::string_view text = f.value;
    std::optional<uint64_t> magnitude;
    bool negative = false;
    if (!f.quoted) {
        if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
            magnitude = parseNumber<uint64_t>(text.substr(2), 16);
        } else if (!text.empty() && text[0] == '-') {
            negative = true;
            magnitude = parseNumber<uint64_t>(text.substr(1), 10);
        } else {
            magnitude = parseNumber<uint64_t>(text, 10);
        }
    }
    if (!magnitude) fail("bad integer start value");
    if (!negative) {
        if (*magnitude > mask) fail("start value does not fit the width");
        return *magnitude;
    }
    const uint64_t limit = uint64_t{1} << (widthBits - 1);  // most negative value's magnitude
    if (*magnitude > limit) fail("start value does not fit the width");
    return (~*magnitude + 1) & mask;
}

uint64_t parseDoubleStart(const Field& f) {
    std::optional<double> v =
        f.quoted ? std::nullopt : parseNumber<double>(f.value, std::chars_format::general);
    if (!v || !std::isfinite(*v)) fail("bad floating-point start value");
    uint64_t bits = 0;
    std::memcpy(&bits, &*v, sizeof bits);
    return bits;
}

template <typename T>
T choose(const Fields& fields, std::string_view key,
         std::initializer_list<std::pair<std::string_view, T>> words, T fallback) {
    const Field* f = fields.find(key);
    if (f == nullptr) return fallback;
    for (const auto& [word, value] : words)
        if (!f->quoted && f->value == word) return value;
    fail("bad value of '" + std::string(key) + "'");
}

Register readRegister(const Statement& s) {
    Fields fields(s.fields, {"id", "width", "access", "scope", "kind", "count", "start", "attr"});
    Register r;
    r.name = s.name;
    r.id = static_cast<int32_t>(parseDecimal(fields.require("id"), 1, kMaxRegisterId));
    r.widthBits = static_cast<int32_t>(parseDecimal(fields.require("width"), 1, 64));
    fields.require("access");
    r.writable = choose<bool>(fields, "access", {{"rw", true}, {"ro", false}}, false);
    r.boardWide = choose<bool>(fields, "scope", {{"dma", false}, {"board", true}}, false);
    r.kind = choose<ValueKind>(
        fields, "kind", {{"int", ValueKind::Int}, {"double", ValueKind::Double}, {"text", ValueKind::Text}},
        ValueKind::Int);
    if (const Field* count = fields.find("count"))
        r.elementCount = static_cast<int32_t>(parseDecimal(*count, 1, kMaxElementCount));
    if (const Field* start = fields.find("start")) {
        switch (r.kind) {
            case ValueKind::Int:
                r.startValue = parseIntegerStart(*start, r.widthBits);
                break;
            case ValueKind::Double:
                r.startValue = parseDoubleStart(*start);
                break;
            case ValueKind::Text:
                if (start->value.size() > kMaxStartTextBytes) fail("start text too long");
                r.startText = start->value;
                break;
        }
    }
    if (const Field* attr = fields.find("attr")) r.attributes = attr->value;
    return r;
}

Event readEvent(const Statement& s) {
    Fields fields(s.fields, {"index", "kind"});
    Event e;
    e.name = s.name;
    e.index =
        static_cast<int32_t>(parseDecimal(fields.require("index"), 0, std::numeric_limits<int32_t>::max()));
    e.kind = static_cast<int32_t>(parseDecimal(fields.require("kind"), std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max()));
    return e;
}

// Names and numbers of one kind of statement, each allowed once.
class UniqueKeys {
  public:
    void claim(const std::string& name, int32_t number, const char* kind, const char* numberKind) {
        if (!names_.insert(name).second) fail(std::string(kind) + " name '" + name + "' given twice");
        if (!numbers_.insert(number).second)
            fail(std::string(kind) + " " + numberKind + " " + std::to_string(number) + " given twice");
    }

  private:
    std::unordered_set<std::string> names_;
    std::unordered_set<int32_t> numbers_;
};

class ImageReader {
  public:
    explicit ImageReader(Image& out) : out_(out) {}

    void statement(const Statement& s) {
        if (s.keyword.empty()) return;
        if (!headerSeen_) {
            if (s.keyword != "hardware-applet" || s.quotedName || s.name != "1" || !s.fields.empty())
                fail("the image must start with 'hardware-applet 1'");
            headerSeen_ = true;
            return;
        }
        if (s.keyword == "register") {
            requireName(s);
            Register r = readRegister(s);
            registerKeys_.claim(r.name, r.id, "register", "id");
            out_.registers.push_back(std::move(r));
        } else if (s.keyword == "event") {
            requireName(s);
            Event e = readEvent(s);
            eventKeys_.claim(e.name, e.index, "event", "index");
            out_.events.push_back(std::move(e));
        } else {
            fail("unknown keyword '" + std::string(s.keyword) + "'");
        }
    }

    void finish() {
        if (!headerSeen_) fail("the image must start with 'hardware-applet 1'");
        std::sort(out_.events.begin(), out_.events.end(),
                  [](const Event& a, const Event& b) { return a.index < b.index; });
    }

  private:
    static void requireName(const Statement& s) {
        if (s.name.empty()) fail("'" + std::string(s.keyword) + "' without a name");
    }

    Image& out_;
    bool headerSeen_ = false;
    UniqueKeys registerKeys_;
    UniqueKeys eventKeys_;
};

}  // namespace

bool parseHardwareAppletImage(const char* data, std::size_t size, Image& out, std::string* error) {
    out = Image{};
    std::size_t lineNumber = 0;
    try {
        if (data == nullptr && size != 0) fail("no data");
        std::string_view text(data == nullptr ? "" : data, size);
        if (text.find('\0') != std::string_view::npos) fail("NUL byte in the image");
        ImageReader reader(out);
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNumber;
            reader.statement(LineLexer(line).statement());
            pos = end + 1;
        }
        lineNumber = 0;
        reader.finish();
        return true;
    } catch (const ParseError& e) {
        if (error != nullptr)
            *error =
                lineNumber == 0 ? e.message() : "line " + std::to_string(lineNumber) + ": " + e.message();
    } catch (const std::bad_alloc&) {
        if (error != nullptr) *error = "out of memory";
    }
    out = Image{};
    return false;
}

}  // namespace zolbin
