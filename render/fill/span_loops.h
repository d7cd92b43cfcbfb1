#pragma once
// Which build of the span loops draws the view: the plain one, or the same loops compiled for AVX2,
// which blends and copies sixteen pixels where the plain build does eight, reads spans near the eye
// sixteen pixels at a time (line_expansion.h) and keeps the tile of column spans column by column
// (span_output.h). Both draw exactly the same pixels. The CPU is asked once, at start; tests set
// each in turn to draw a scene through both.
enum class SSpanLoops { Plain, Avx2 };

// Whether this CPU runs `loops`.
bool RunsSpanLoops(SSpanLoops loops);
// The fastest loops this CPU runs.
SSpanLoops BestSpanLoops();

// The loops spans are drawn with now: read once per span, so set it only between frames.
extern SSpanLoops g_spanLoops;
