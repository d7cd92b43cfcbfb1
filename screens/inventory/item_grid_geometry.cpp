/*
 * Maps each screen mode to the items grid's cell width and height, its column and row counts, its
 * frame picture set and its framed sides. kUnpicked5 shares k240x240's grid. Any mode not listed
 * takes the default row, which matches the struct's member defaults except that it has three
 * columns instead of four.
 */
#include "screens/inventory/item_grid_geometry.h"

SItemGridGeometry ItemGridGeometry(ScreenMode screenMode) {
    switch (screenMode) {
        case ScreenMode::kUnpicked2: return {40, 44, 4, 5, 3, 15};
        case ScreenMode::kUnpicked3: return {40, 40, 6, 4, 1, 15};
        case ScreenMode::kUnpicked4: return {50, 50, 4, 5, 1, 15};
        case ScreenMode::kUnpicked5:
        case ScreenMode::k240x240: return {40, 40, 5, 2, 3, 15};
        case ScreenMode::k240x320: return {40, 40, 5, 3, 3, 15};
        case ScreenMode::k640x480: return {60, 57, 5, 7, 1, 5};
        case ScreenMode::k480x640: return {60, 57, 6, 4, 1, 15};
        case ScreenMode::k480x480: return {60, 57, 6, 3, 1, 15};
        case ScreenMode::k800x480: return {64, 57, 7, 7, 1, 5};
        case ScreenMode::k800x600: return {64, 60, 7, 8, 1, 5};
        case ScreenMode::k640x240: return {40, 40, 6, 5, 3, 15};
        default: return {40, 40, 3, 5, 3, 15};
    }
}
