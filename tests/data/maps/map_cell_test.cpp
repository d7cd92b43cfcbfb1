/*
 * Checks SMapCell and SMapCellShadow: marking the types a cell and its shadow use sets KeepLoaded
 * on each of them, and clearing one side of a cell resets only that side's wall, object id and
 * decoration.
 */
#include "data/maps/map_cell.h"

#include <gtest/gtest.h>

#include "data/map_objects/map_object_type_table.h"

namespace map_cell_test {

namespace {

// Twelve distinct types: the cell takes the first eight and the shadow the last four, so after the
// cell's marking only indices below 8 keep loaded, and after the shadow's all twelve do.
TEST(MapCellTest, everyTypeACellOrItsCompanionShowsKeepsItsPictures) {
    SMapObjectTypeTable table;
    std::vector<SMapObjectType*> types;
    for (int i = 0; i < 12; ++i) {
        std::unique_ptr<SMapObjectType> type = table.CreateType(1);
        types.push_back(type.get());
        table.Add(std::move(type));
    }
    SMapCell cell;
    cell.floorType = types[0], cell.floorOverlay = types[1], cell.ceilingType = types[2];
    cell.ceilingOverlay = types[3], cell.centreType = types[4], cell.upperType = types[5];
    cell.sides[0].wallType = types[6], cell.sides[3].decorationType = types[7];
    SMapCellShadow shadow;
    shadow.floorType = types[8], shadow.centreType = types[9], shadow.upperType = types[10];
    shadow.sides[2].wallType = types[11];
    cell.MarkTypesInUse();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(types[size_t(i)]->KeepLoaded(), i < 8) << i;
    shadow.MarkTypesInUse();
    for (SMapObjectType* type : types) EXPECT_TRUE(type->KeepLoaded());
}

TEST(MapCellTest, clearingASideLeavesTheRestOfTheCell) {
    // The test only stores and compares type pointers, so an aligned static buffer supplies a
    // non-null address to use as one.
    alignas(8) static unsigned char things[2];
    auto* type = reinterpret_cast<SMapObjectType*>(&things[0]);
    SMapCell cell;
    cell.floorType = cell.centreType = cell.upperType = type;
    cell.centreId = 4;
    cell.centreExtra = 2;
    for (SMapCellSide& side : cell.sides) side = {type, nullptr, 3, type, nullptr};
    cell.containerId = 7;
    // Only side 2 should change; side 1 and the cell's other fields keep the values set above.
    cell.ClearSide(2);
    EXPECT_EQ(cell.floorType, type);
    EXPECT_EQ(cell.centreType, type);
    EXPECT_EQ(cell.centreId, 4);
    EXPECT_EQ(cell.sides[1].objectId, 3);
    EXPECT_EQ(cell.sides[2].wallType, nullptr);
    EXPECT_EQ(cell.sides[2].objectId, 0);
    EXPECT_EQ(cell.sides[2].decorationType, nullptr);
    EXPECT_EQ(cell.containerId, 7);
}

}  // namespace

}  // namespace map_cell_test
