#include "tools/sampledata/section_cells.h"

namespace {

constexpr const char* kRows = "cells 0 0\n";
// "cell C ...": the character the legend gives.
constexpr size_t kLegendCharacter = 5;

// Where the cell (x, y) stands in the level text; npos for a level without rows.
size_t cellOffset(const std::string& level, int x, int y) {
    size_t row = level.find(kRows);
    if (row == std::string::npos) return row;
    row += std::string(kRows).size();
    for (int i = 0; i < y; ++i) row = level.find('\n', row) + 1;
    return row + size_t(x);
}

}  // namespace

void AddSectionLegend(std::string& level, const std::string& legend) {
    const size_t rows = level.find(kRows);
    if (rows != std::string::npos) level.insert(rows, legend + "\n");
}

char SectionCellAt(const std::string& level, int x, int y) {
    const size_t at = cellOffset(level, x, y);
    return at < level.size() ? level[at] : '\0';
}

void SetSectionCell(std::string& level, int x, int y, char cell) {
    const size_t at = cellOffset(level, x, y);
    if (at < level.size()) level[at] = cell;
}

void PlaceSectionCell(std::string& level, const std::string& legend, int x, int y) {
    AddSectionLegend(level, legend);
    SetSectionCell(level, x, y, legend[kLegendCharacter]);
}
