#!/usr/bin/env python3
"""The benchmark table of scripts/bench: table.py <build/bench> <check 0|1> <applet>...

Reads each applet's figures from <dir>/figures (Google Benchmark's JSON, medians of the repetitions, and the
scaling and memory figures the programs write themselves), prints one table (applet, figure, applet's
value, floor, ratio, notes), writes it as <dir>/results.json and, with check 1, exits 1 naming every
missed target."""
import json
import os
import sys

SCALE = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
KIB = 1024.0

# Targets: (figure prefix, what is compared, limit, text). "ratio" is applet / floor, "ns" the applet's
# time, "MB/s" its throughput, "B" its value in bytes, "over floor" its value less the floor's.
TARGETS = [
    ("Write.", "ratio", 1.5, "a register-backed write <= 1.5x its floor"),
    ("Read.Cached", "ns", 100.0, "a cached read <= 100 ns"),
    ("Read.", "ratio", 1.2, "a read <= 1.2x its floor"),
    ("StartUp.Defaults", "ratio", 1.3, "start-up with defaults <= 1.3x its floor"),
    ("FreeGrabber", "ratio", 2.0, "Fg_FreeGrabber <= 2x its floor"),
    ("Xml.Port", "MB/s", 500.0, "the GenApi XML >= 500 MB/s"),
    ("Config.Save", "ratio", 2.0, "a configuration save <= 2x the floor of its reads"),
    ("Shading.Alloc", "ratio", 2.0, "Fg_AllocShading <= 2x its floor"),
    ("Shading.Upload", "ratio", 1.5, "a shading upload <= 1.5x its floor"),
    ("Shading.Records10000", "ns", 1e10, "10,000 shading records allocated and freed <= 10 s"),
    # The lifecycle's resident and heap growth are in the table but not targets: where the allocator places
    # a cycle's blocks changes from cycle to cycle (most of them the stand-ins'), so the resident set (which
    # pages of the heap were touched so far) and the heap's size (whether its top was given back after the
    # last cycle) move by tens of KiB either way with no memory kept, the floor's as much as the applet's.
    # The bytes in use move by a few KiB without trend from cycle to cycle (the allocator's per-thread
    # caches hold freed chunks, counted as in use; measured up to 6 KiB over 10,000 cycles), the floor's
    # too. A leak of the smallest chunk (32 bytes) per cycle adds over 300 KiB: 16 KiB of slack still
    # catches it.
    ("Lifecycle.Growth.InUse", "over floor", 16384.0,
     "bytes in use after the last cycle <= those after 100 + the floor's growth + 16 KiB"),
]


def target_of(figure):
    for prefix, what, limit, text in TARGETS:
        if figure.startswith(prefix):
            return what, limit, text
    return None


def benchmark_figures(raw):
    """name -> {value, unit, ...} from Google Benchmark's JSON (medians)."""
    figures = {}
    for b in raw.get("benchmarks", []):
        if b.get("aggregate_name", "median") != "median":
            continue
        # A fixed iteration count or minimum time shows in the name: not part of the figure's name.
        name = b.get("run_name", b["name"]).split("/iterations:")[0].split("/min_time:")[0]
        if b.get("error_occurred"):
            figures[name] = {"skipped": b.get("error_message", "")}
            continue
        entry = {"value": b["real_time"] * SCALE[b.get("time_unit", "ns")], "unit": "ns"}
        if "bytes_per_second" in b:
            entry["bytes_per_second"] = b["bytes_per_second"]
        if "items_per_second" in b:
            entry["items_per_second"] = b["items_per_second"]
        if "sdk_calls" in b:
            entry["sdk_calls"] = int(b["sdk_calls"])
        if b.get("label"):
            entry["note"] = b["label"]
        figures[name] = entry
    return figures


def own_figures(raw):
    return {f["name"]: {k: v for k, v in f.items() if k != "name" and v != ""} for f in raw["figures"]}


def rows_of(figures):
    rows = []
    for name, applet in figures.items():
        figure, _, side = name.rpartition("/")
        if side == "floor":
            continue
        if side != "applet":
            figure = name
        floor = figures.get(figure + "/floor", {})
        row = {"figure": figure}
        row.update(applet)
        if "value" in floor:
            row["floor"] = floor["value"]
            for key in ("sdk_calls", "note"):
                if key in floor:
                    row["floor_" + key] = floor[key]
            if "value" in applet and floor["value"] > 0 and not figure.startswith("Lifecycle."):
                row["ratio"] = applet["value"] / floor["value"]
        target = target_of(figure)
        if target and "value" in applet:
            what, limit, text = target
            value = {"ratio": row.get("ratio"), "ns": applet["value"], "B": applet["value"],
                     "MB/s": applet.get("bytes_per_second", 0) / 1e6,
                     "over floor": applet["value"] - row["floor"] if "floor" in row else None}[what]
            if value is not None:
                row["target"] = text
                row["met"] = value >= limit if what == "MB/s" else value <= limit
        rows.append(row)
    return rows


def shown(value, unit):
    if unit == "B":
        return "%.1f KiB" % (value / KIB) if abs(value) < KIB * KIB else "%.2f MiB" % (value / KIB / KIB)
    if value >= 1e9:
        return "%.2f s" % (value / 1e9)
    if value >= 1e6:
        return "%.2f ms" % (value / 1e6)
    return "%.1f us" % (value / 1e3) if value >= 1e3 else "%.1f ns" % value


def notes_of(row):
    notes = []
    if "bytes_per_second" in row:
        notes.append("%.1f MB/s" % (row["bytes_per_second"] / 1e6))
    if "items_per_second" in row:
        notes.append("%.1f M values/s" % (row["items_per_second"] / 1e6))
    if row.get("floor_sdk_calls"):
        notes.append("%d SDK calls" % row["floor_sdk_calls"])
    if row["figure"].startswith("Scaling.Write.Threads") and row.get("value"):
        threads = int(row["figure"].rpartition("Threads")[2])
        notes.append("%.2f M writes/s per thread, %.2f M/s in all" % (1e3 / row["value"], threads * 1e3 / row["value"]))
    for key in ("note", "floor_note"):
        if row.get(key):
            notes.append(row[key])
    if row.get("met") is False:
        notes.append("MISSED: " + row["target"])
    return "; ".join(notes)


def main():
    directory, check, applets = sys.argv[1], sys.argv[2] == "1", sys.argv[3:]
    results = {"context": {}, "applets": {}}
    missed, missing = [], []
    print("%-10s %-34s %12s %12s %7s  %s" % ("applet", "figure", "applet", "floor", "ratio", "notes"))
    for applet in applets:
        figures = {}
        for suffix, read in (("", benchmark_figures), ("-scaling", own_figures), ("-memory", own_figures)):
            path = os.path.join(directory, "figures", applet + suffix + ".json")
            if not os.path.exists(path):
                missing.append(path)
                continue
            with open(path) as f:
                raw = json.load(f)
            if "context" in raw:
                results["context"] = raw["context"]
            figures.update(read(raw))
        rows = rows_of(figures)
        results["applets"][applet] = rows
        for r in rows:
            if "skipped" in r:
                print("%-10s %-34s %12s %12s %7s  skipped: %s" % (applet, r["figure"], "-", "-", "-", r["skipped"]))
                missed.append("%s %s: skipped (%s)" % (applet, r["figure"], r["skipped"]))
                continue
            unit = r.get("unit", "ns")
            print("%-10s %-34s %12s %12s %7s  %s" % (
                applet, r["figure"], shown(r["value"], unit), shown(r["floor"], unit) if "floor" in r else "-",
                "%.2fx" % r["ratio"] if "ratio" in r else "-", notes_of(r)))
            if r.get("met") is False:
                missed.append("%s %s: %s" % (applet, r["figure"], r["target"]))
    with open(os.path.join(directory, "results.json"), "w") as f:
        json.dump(results, f, indent=2)
    print("\nresults: %s" % os.path.join(directory, "results.json"))
    for path in missing:
        print("missing: %s" % path, file=sys.stderr)
    if check:
        for line in missed:
            print("missed: " + line, file=sys.stderr)
        if missed or missing:
            print("bench --check: %d targets missed, %d figure files missing" % (len(missed), len(missing)),
                  file=sys.stderr)
            return 1
        print("bench --check: every target met", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
