/*
 * Writes small tables as asset files and reads them back through the parser, once for the
 * splitting of a row, once for looking up cells by column name or index, and once for input
 * without cells.
 */
#include "Classes/platform_bridges/QuorCSVParse.h"

#include "tests/support/GameTest.h"

namespace {

class CsvReader : public GameTest {
protected:
    QuorCSVParse* parse(const std::string& bytes) {
        writeAsset("table.csv", bytes);
        return QuorCSVParse::create("table.csv");
    }
};

TEST_F(CsvReader, SplitsARowIntoFields) {
    // A closing quote ends its field at once: in "ab"x,c the x is dropped and an empty field
    // follows. An unclosed quote gives an empty field and then the rest. Lone line feeds do not
    // end a row, hence one row throughout.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a, b ,ü", {"a", " b ", "ü"}},     {",a,", {"", "a", ""}},
        {R"("x,y",z)", {"x,y", "z"}},       {R"(z,"x,y")", {"z", "x,y"}},
        {R"("a""b",c)", {"a", "b\"", "c"}}, {R"("ab"x,c)", {"ab", "", "c"}},
        {R"("abc)", {"", "abc"}},           {R"(")", {"", ""}},
        {"a,b\nc\nd", {"a", "bc\nd"}},
    };
    for (const auto& [row, expected] : cases) {
        const QuorCSVParse* table = parse(row);
        std::vector<std::string> fields;
        fields.reserve(table->getCols());
        for (int i = 0; i < table->getCols(); ++i) fields.push_back(table->getData(0, i));
        EXPECT_EQ(fields, expected) << row;
        EXPECT_EQ(table->getRows(), 1u) << row;
    }
}

TEST_F(CsvReader, FindsCellsInRowsOfAnyLength) {
    // The blank line makes no row but the single space does, so lamp is row 3 below the header at
    // 0. The longest row sets the three columns.
    const QuorCSVParse* table = parse("name,price\r\n\r\nswab\r\n \r\nlamp,5,extra\r\n");
    EXPECT_EQ(table->getRows(), 4u);
    EXPECT_EQ(table->getCols(), 3);
    EXPECT_STREQ(table->getDatas(3, "price"), "5");
    EXPECT_STREQ(table->getDatas(3, "Price"), "");
    EXPECT_STREQ(table->getDatas(1, "price"), "");
    EXPECT_STREQ(table->getData(4, 0), "");
    EXPECT_EQ(table->findColsData(3, "price"), 1);
    EXPECT_EQ(table->findColsData(1, "price"), -1) << "that row is shorter";
    EXPECT_EQ(table->findColsData(3, "extra"), -1) << "that row is longer than the header";
    EXPECT_EQ(table->findColsData(4, "name"), -1);
}

TEST_F(CsvReader, AFileWithoutDataGivesNoTable) {
    EXPECT_EQ(parse(""), nullptr);
    EXPECT_EQ(QuorCSVParse::create("missing.csv"), nullptr);
    // A lone line end is still data: there is a table, and its lookups answer an empty string.
    EXPECT_STREQ(parse("\r\n")->getDatas(0, "name"), "");
}

}  // namespace
