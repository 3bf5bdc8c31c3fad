// A growing byte buffer for the documents the framework writes (GenApi XML, configuration files): appends
// inline into one allocation that doubles when full, numbers formatted in place in the "C" conventions
// (std::to_chars: no locale, no allocation).
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace tarv::framework {

class TextBuffer {
  public:
    explicit TextBuffer(std::size_t capacity = 0) {
        if (capacity > 0) grow(capacity);
    }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    void append(std::string_view text) {
        std::memcpy(room(text.size()), text.data(), text.size());
        size_ += text.size();
    }
    void append(char c) {
        *room(1) = c;
        ++size_;
    }
    // "%d" / "%lld" and PRIu64.
    void appendInt(std::int64_t value) { appendNumber(value); }
    void appendUInt(std::uint64_t value) { appendNumber(value); }
    // "%.*g" with the given significant digits (1..40).
    void appendDouble(double value, int significantDigits) {
        char* first = room(kNumberRoom);
        const std::to_chars_result result =
            std::to_chars(first, first + kNumberRoom, value, std::chars_format::general, significantDigits);
        size_ = static_cast<std::size_t>(result.ptr - data_.get());
    }
    // Room for n more bytes, written by the caller and then committed with commit(n).
    char* room(std::size_t n) {
        if (capacity_ - size_ < n) grow(n);
        return data_.get() + size_;
    }
    void commit(std::size_t n) { size_ += n; }

    const char* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::string_view view() const { return {data_.get(), size_}; }
    void clear() { size_ = 0; }

  private:
    // The longest number the appenders write: a double of 40 significant digits with sign, point and
    // exponent, or a 64-bit integer.
    static constexpr std::size_t kNumberRoom = 64;

    template <typename Integer>
    void appendNumber(Integer value) {
        char* first = room(kNumberRoom);
        size_ = static_cast<std::size_t>(std::to_chars(first, first + kNumberRoom, value).ptr - data_.get());
    }

    // At least n more bytes: the capacity doubles (at least 256 bytes), the contents move once.
    void grow(std::size_t n) {
        std::size_t capacity = capacity_ < 128 ? 256 : capacity_ * 2;
        while (capacity - size_ < n) capacity *= 2;
        std::unique_ptr<char[]> data(new char[capacity]);
        if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
        data_ = std::move(data);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace tarv::framework
