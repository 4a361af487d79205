/*
 * Tests the readers of tab-separated and comma-separated tables. TabFile counts rows and columns
 * from 1 and takes its column names from row 1, while DicFile counts from 0.
 */
#include "core/text_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(TabFile, ReadsCellsByNumberOrNameWhateverTheLineEnds) {
    // The second text mixes \r\n with a lone \r and has no line end after its last row.
    for (const char* text :
         {"id\tname\tsize\n1\ta\\nb\t2.5\n-2\n3\tü\tbig\n", "id\tname\tsize\r\n1\ta\\nb\t2.5\r\n-2\r3\tü\tbig"}) {
        const TabFile table(text);
        EXPECT_EQ(table.rows(), 4);
        EXPECT_EQ(table.columns(), 3);
        EXPECT_EQ(table.GetString(2, "name"), "a\nb");
        EXPECT_EQ(table.GetFloat(2, "size", 9), 2.5f);
        EXPECT_EQ(table.GetInteger(3, "id"), -2);
        // Row 3 has a single cell. A missing cell inside the table reads as empty text, not as the
        // default, but as a number it does give the default.
        EXPECT_EQ(table.GetString(3, 2, "?"), "");
        EXPECT_EQ(table.GetInteger(3, 2, 9), 9);
        EXPECT_EQ(table.GetString(4, 2), "ü");
        EXPECT_EQ(table.GetFloat(4, "size", 9), 9);
    }
}

TEST(TabFile, GivesTheDefaultOutsideTheTable) {
    const TabFile table("id\tname\n1\ta\n");
    for (const auto& [row, col] : {std::pair{0, 1}, {1, 0}, {-1, 1}, {3, 1}, {2, 3}}) {
        EXPECT_EQ(table.GetString(row, col, "?"), "?");
    }
    EXPECT_EQ(table.GetInteger(2, "nothing", 9), 9);
    EXPECT_EQ(TabFile("").GetString(1, 1, "?"), "?");
}

TEST(DicFile, CountsALineEndPairOnceAndKeepsTheLastLine) {
    DicFile table("a,one, two\r\nb,7");
    EXPECT_EQ(table.rows(), 2);
    // Only the first comma divides a line.
    EXPECT_EQ(table.GetString(0, 1), "one, two");
    EXPECT_EQ(table.GetInteger(1, 1), 7);
    EXPECT_EQ(table.GetString(-1, 0, "?"), "?");
    EXPECT_EQ(table.GetString(2, 0, "?"), "?");

    // Unlike rows(), ReadLine takes \r\n as two line ends, which yields the empty line in between.
    for (const char* line : {"a,one, two", "", "b,7"}) EXPECT_EQ(table.ReadLine(), line);
    EXPECT_FALSE(table.ReadLine());
}

}  // namespace
