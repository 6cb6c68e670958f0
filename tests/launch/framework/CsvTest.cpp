/*
 * Reads CSV data through readCSVStream, readCSV and readCSVEx and checks the rows, cells and log
 * lines that come back. A typed read takes a title, a header and rows, and the part of a header
 * cell after its last usable underscore chooses how the column converts and whether it files the
 * row; an untyped read gives plain texts by position. Malformed data fails the whole read with nil
 * and a log line. The fixture puts the temporary directory on the search path and restores the
 * global language hook, which decides how @@ is read. File reads also share a record of names,
 * which refuses a second read until it is reset.
 */
#include "launch/framework/Csv.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/Hooks.h"
#include "core/NumberText.h"
#include "core/ScriptError.h"
#include "engine/FileSystem.h"
#include "launch/framework/CsvExpr.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

class CsvTest : public test::FrameworkTest {
protected:
    // The base fixture is set up first and torn down last, so the work done here falls within its
    // lifetime. The hook is a global function, and without the saved copy a language chosen by one
    // test would carry over into the next.
    void SetUp() override {
        FrameworkTest::SetUp();
        savedIsChinese_ = hooks::isChinese;
        eng().files().addSearchPath(tempDir);
    }
    void TearDown() override {
        hooks::isChinese = savedIsChinese_;
        FrameworkTest::TearDown();
    }

    void setLanguageChinese(bool chinese) {
        // The flag is captured by value because the hook is called after this method has returned.
        hooks::isChinese = [chinese] { return chinese; };
    }

    // The name is appended to tempDir as it stands, and its directories are made first because
    // ofstream does not create them. Binary mode keeps the line ends as written. The temporary
    // stream is closed at the end of the statement, so the file is complete before a test reads
    // it.
    void writeFile(const std::string& name, const std::string& text) {
        std::filesystem::path path = tempDir + name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A typed read of the text (title line, header, rows), as readCSV reads a file.
    Value typed(const std::string& text) {
        std::istringstream in(text);
        return readCSVStream(in, 2, true, "t.csv");
    }
    Value untyped(const std::string& text, int startLine = 1) {
        std::istringstream in(text);
        return readCSVStream(in, startLine, false, "u.csv");
    }

private:
    std::function<bool()> savedIsChinese_;
};

// The id_kn column files the rows, so they are found under 7 and 8, not under 1 and 2. The quoted
// cell keeps its comma. A column of type c leaves nothing behind, neither under its name nor at
// position 5.
TEST_F(CsvTest, TypedRowsAreFiledByKeyAndReadByPositionOrName) {
    Value rows = typed("title\nid_kn,name_s,cost_n,flag_b,note_c\n7,\"a, b\",12,1,x\n8,c,3,0,y\n");
    ASSERT_TRUE(rows.isTable());
    Value row = rows[7];
    EXPECT_EQ(row["name"], Value("a, b"));
    EXPECT_EQ(row[2], Value("a, b"));
    EXPECT_EQ(row["cost"], Value(12));
    EXPECT_EQ(row["id"], Value(7));
    EXPECT_EQ(row["flag"], Value(true));
    EXPECT_TRUE(row["note"].isNil());
    EXPECT_TRUE(row[5].isNil());
    EXPECT_TRUE(row["nothing"].isNil());
    EXPECT_EQ(rows[8]["flag"], Value(false));
    EXPECT_TRUE(logged("readCsv:\tt.csv"));
}

// Doubled quotes are CSV quoting, so the first prize cell holds {"item", 1001, 2, 3}, {"gold", 0,
// 500, 0}. Type t reads this as the inside of a table, which gives two items. The empty prize cell
// becomes an empty table, not nil.
TEST_F(CsvTest, TwoKeyColumnsGiveAMapOfMaps) {
    Value rows = typed(
        "seven day prizes\n"
        "day_kn,aimType_kn,prize_t\n"
        "1,10,\"{\"\"item\"\", 1001, 2, 3}, {\"\"gold\"\", 0, 500, 0}\"\n"
        "1,11,\n"
        "2,10,\"{\"\"item\"\", 1002, 1, 4}\"\n"
        "2,10,\"{\"\"item\"\", 1003, 1, 4}\"\n");
    ASSERT_TRUE(rows.isTable());
    Value prize = rows[1][10]["prize"];
    ASSERT_EQ(prize.len(), 2u);
    EXPECT_EQ(prize[1][1], Value("item"));
    EXPECT_EQ(prize[1][2], Value(1001));
    EXPECT_EQ(prize[2][3], Value(500));
    EXPECT_TRUE(rows[1][11]["prize"].isTable());
    EXPECT_EQ(rows[1][11]["prize"].len(), 0u);
    // A later row with the same keys replaces the earlier one.
    EXPECT_EQ(rows[2][10]["prize"][1][2], Value(1003));

    // With three key columns the last one is the sub-key.
    Value three = typed("t\na_kn,b_ks,c_ks\n1,x,y\n");
    // The first key column gives the outer key 1 and c gives "y". The middle column b files
    // nothing and is read as an ordinary field.
    EXPECT_EQ(three[1]["y"]["b"], Value("x"));

    // Rows of one layout filed under long text keys, at one and at two levels.
    Value named = typed("t\nname_ks,v_n\na rather long key one,1\na rather long key two,2\na rather long key 3,3\n");
    EXPECT_EQ(named["a rather long key 3"]["v"], Value(3));
    EXPECT_EQ(named["a rather long key two"]["name"], Value("a rather long key two"));
    EXPECT_EQ(named["a rather long key two"][1], Value("a rather long key two"));
    // Key columns need not come first in the header. Both rows share one outer map, so the second
    // must add to it without replacing it.
    Value nested = typed(
        "t\nv_n,group_ks,item_ks\n1,the first group,the first item\n2,the first group,the second item\n");
    EXPECT_EQ(nested["the first group"]["the second item"]["v"], Value(2));
    EXPECT_EQ(nested["the first group"]["the second item"]["item"], Value("the second item"));
}

TEST_F(CsvTest, CellTypesConvertWordsAndEmptyCells) {
    // The columns are named after their types, so a case can look up its cell by the type it
    // checks. The kn cell of the first row is no number and reads as 0, which is why that row is
    // found under 0 and then under "word".
    const std::string header = "t\nn_n,n1_n1,s_s,t_t,t1_t1,t2_t2,f_f0,b_b,kn_kn,ks_ks,c_c,z_zz\n";
    // kn then ks: the rows are filed by key and sub-key.
    Value word = typed(header + "word,word,word,1,2,{3},4,word,word,word,word,word\n")[0]["word"];
    Value empty = typed(header + ",,,,,,,,,,,\n")[0][""];
    struct Case {
        const char* name;
        Value fromWord;
        Value fromEmpty;
    };
    // Types n and n1 differ where there is no number to read: n falls back to 0 and n1 leaves nil.
    const Case cases[] = {
        {"n", 0, 0},       {"n1", Value(), Value()}, {"s", "word", ""}, {"b", false, false},
        {"kn", 0, 0},      {"ks", "word", ""},       {"c", Value(), Value()}, {"z", Value(), Value()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(word[c.name], c.fromWord) << c.name;
        // Comparing the types as well keeps a nil, a false and a 0 apart.
        EXPECT_EQ(word[c.name].type(), c.fromWord.type()) << c.name;
        EXPECT_EQ(empty[c.name], c.fromEmpty) << c.name;
        EXPECT_EQ(empty[c.name].type(), c.fromEmpty.type()) << c.name;
    }
    EXPECT_EQ(word["t"][1], Value(1));
    EXPECT_EQ(word["t1"][1], Value(2));
    EXPECT_EQ(word["t2"][1], Value(3));
    EXPECT_EQ(word["f"]({}), Value(4));
    // For an empty cell t gives an empty table, while t1 and t2 give nil. An empty function cell
    // is still a function, so it can be called, and it returns nil.
    EXPECT_TRUE(empty["t"].isTable());
    EXPECT_EQ(empty["t"].len(), 0u);
    EXPECT_TRUE(empty["t1"].isNil());
    EXPECT_TRUE(empty["t2"].isNil());
    ASSERT_TRUE(empty["f"].isFunction());
    EXPECT_TRUE(empty["f"]({}).isNil());

    // Spaces around a number are ignored, and hexadecimal is read, 0x1f as 31. For type b, 0 is
    // false and -3 is true.
    Value numbers = typed("t\na_n,b_n1,c_b,d_b\n 2.5 ,0x1f,0,-3\n")[1];
    EXPECT_EQ(numbers["a"], Value(2.5));
    EXPECT_EQ(numbers["b"], Value(31));
    EXPECT_EQ(numbers["c"], Value(false));
    EXPECT_EQ(numbers["d"], Value(true));
}

TEST_F(CsvTest, RowsOfOneLayoutAndRepeatedCellTextsStayTheirOwn) {
    Value rows = typed(
        "t\nid_kn,r_t,f_f1,opt_n1\n"
        "1,\"1, 2\",a % 0,5\n"
        "2,\"1, 2\",a % 0,\n"
        "3,\"1, 2\",a % 0,7\n");
    ASSERT_TRUE(rows.isTable());
    Value one = rows[1], two = rows[2], three = rows[3];
    // Lists the keys in iteration order. The positions come first and the names after them in
    // header order, and a cell without a value leaves out both its position and its name.
    auto keysOf = [](const Value& t) {
        std::string keys;
        for (const auto& [k, v] : *t.tablePtr()) keys += k.toString() + " ";
        return keys;
    };
    // One text gives each cell a table and a function of its own.
    EXPECT_EQ(one["r"], one[2]);
    // Rows 1 and 3 hold the same text "1, 2", but tables are equal by identity, so these must be
    // two tables. The write that follows would otherwise show up in row 3.
    EXPECT_NE(one["r"], three["r"]);
    one["r"].set(1, 99);
    EXPECT_EQ(three["r"][1], Value(1));
    EXPECT_NE(one["f"], three["f"]);
    EXPECT_TRUE(three["f"]({5}).isNil());
    EXPECT_TRUE(logged("CsvExpr.call t.csv line 5: integer modulo by zero"));
    EXPECT_FALSE(logged("CsvExpr.call t.csv line 3:"));

    EXPECT_EQ(keysOf(one), "1 2 3 4 id r f opt ");
    EXPECT_EQ(keysOf(two), "1 2 3 id r f ");
    EXPECT_EQ(keysOf(three), "1 2 3 4 id r f opt ");
    // Rows that share their keys change them each on their own.
    one.set("extra", 1);
    // Setting nil removes the position alone. The length falls from 4 to 3, while the name opt
    // still reads 7, and row 1 keeps its index 4.
    three.set(4, Value());
    EXPECT_EQ(keysOf(one), "1 2 3 4 id r f opt extra ");
    EXPECT_EQ(one.len(), 4u);
    EXPECT_EQ(keysOf(three), "1 2 3 id r f opt ");
    EXPECT_EQ(three.len(), 3u);
    EXPECT_EQ(three["opt"], Value(7));
    EXPECT_TRUE(three["extra"].isNil());
}

// Cells that differ in their numbers alone share one parse within a read; each must still read as
// its text compiled by itself would, whatever its numbers do to folding, keys and errors.
TEST_F(CsvTest, CellsThatDifferInTheirNumbersReadAsEachTextAlone) {
    // The language is fixed so that @@ is read as a quote in the e and t columns, which matches
    // the quoteRule passed to alone() below.
    setLanguageChinese(false);
    // Many neighbours have the same shape, yet their numbers change what the text means. {[1] = 4,
    // [2] = 5} has two keys and {[1] = 4, [1] = 5} has one; 9223372036854775807 is still a 64-bit
    // integer and 9223372036854775808 is not. Digits also stand inside names and texts, as in v1
    // and "@@12@@".
    const std::vector<std::string> expressions = {
        "{gold = 1 * 10, level = math.max(1, 7 % 50)}", "{gold = 2 * 10, level = math.max(1, 51 % 50)}",
        "-5 + 3", "-0 + 3", "9223372036854775807 + 1", "9223372036854775808 + 1", "123456789012345678 + 1",
        "99999999999999999999 + 1", "1 + 1", "{[1] = 4, [2] = 5}", "{[1] = 4, [1] = 5}",
        "{[3] = 4, [2] = 5}", "{1, 2, [2] = 7}", "{1, 2, [3] = 7}", "0x10 + 1", "0x10 + 2", "1e+5 + 1", "1e+5 + 2",
        "{v1 = 3, \"@@12@@\"}", "{v1 = 4, \"@@13@@\"}", "07 - 1", "1.5 * 2",
    };
    const std::vector<std::string> tables = {
        "\"item\", 1, 2", "\"item\", 3, 4", "x = 1, y = -2", "x = 5, y = -0", "[1] = 2, [2] = 3", "[2] = 2, [2] = 3",
    };
    // The text 7 % 0 + a compiles and fails at the call, so the cell and the text compiled alone
    // must both give nil.
    const std::vector<std::string> functions = {
        "a * 2 + 1", "a * 2 + 17", "7 % 0 + a", "7 % 2 + a", "a + 0x10", "a + 0x11", "a > 3 and 1 or 2", "a > 30 and 1 or 2",
    };
    // Writes a text as one CSV cell, in quotes and with its inner quotes doubled, so commas inside
    // it do not split the cell.
    auto quoted = [](const std::string& text) {
        std::string out = "\"";
        for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
        return out + "\"";
    };
    // Each text three times, so that it is met first, again, and once its kind is known.
    const size_t count = 3 * std::max({expressions.size(), tables.size(), functions.size()});
    // The longest list has 22 texts, which makes 66 rows. The shorter lists wrap around by the
    // remainder and come up more often, next to changing neighbours.
    std::string text = "t\nid_kn,e_t2,t_t,f_f1\n";
    for (size_t i = 0; i < count; ++i)
        text += std::to_string(i + 1) + "," + quoted(expressions[i % expressions.size()]) + "," +
                quoted(tables[i % tables.size()]) + "," + quoted(functions[i % functions.size()]) + "\n";
    Value rows = typed(text);
    ASSERT_TRUE(rows.isTable());

    // Tables and functions made apart are unequal by identity, so their contents are compared
    // instead: tables pair by pair in iteration order, functions by their results. The arguments
    // 0, 5 and 40 fall on both sides of a > 3 and of a > 30. It is a std::function because it
    // calls itself, and a failed ASSERT leaves just the current call.
    std::function<void(const Value&, const Value&)> same = [&](const Value& got, const Value& want) {
        ASSERT_EQ(got.type(), want.type());
        if (want.isFunction()) {
            for (int arg : {0, 5, 40}) same(got({arg}), want({arg}));
        } else if (want.isTable()) {
            ASSERT_EQ(got.tablePtr()->size(), want.tablePtr()->size());
            auto g = got.tablePtr()->begin();
            for (const auto& [key, value] : *want.tablePtr()) {
                EXPECT_EQ((*g).first, key);
                same((*g).second, value);
                ++g;
            }
        } else {
            EXPECT_EQ(got, want);
            EXPECT_EQ(got.toString(), want.toString());
        }
    };
    auto alone = [](const std::string& cell, CsvExpr::Form form, int arity, bool quoteRule) {
        std::string error;
        auto expr = CsvExpr::compile(cell, form, arity, quoteRule, error);
        EXPECT_TRUE(expr) << error;
        if (!expr) return Value();
        if (arity > 0) return CsvExpr::makeFunction(expr, "t.csv", 0);
        Value out;
        EXPECT_TRUE(expr->evaluate({}, out, error)) << error;
        return out;
    };
    for (size_t i = 0; i < count; ++i) {
        Value row = rows[static_cast<int64_t>(i + 1)];
        const std::string& e = expressions[i % expressions.size()];
        const std::string& t = tables[i % tables.size()];
        const std::string& f = functions[i % functions.size()];
        SCOPED_TRACE(e + " | " + t + " | " + f);
        // The same remainders as in the writing loop pick the texts again, so row i + 1 meets its
        // own three. The quote rule is on for e and t and off for f, since function cells keep
        // their @@ signs.
        same(row["e"], alone(e, CsvExpr::Form::Expression, 0, true));
        same(row["t"], alone(t, CsvExpr::Form::TableBody, 0, true));
        same(row["f"], alone(f, CsvExpr::Form::Expression, 1, false));
    }
}

// Takes parseNumber as the measure: each text stands in a column of type n1 and in one of type n.
// A text that parseNumber refuses must read as nil in the first and as 0 in the second.
TEST_F(CsvTest, NumberCellsReadAsTheNumberReaderReadsThem) {
    // The literal "\xFF" "1" is in two parts because a hex escape would otherwise take the 1 as a
    // further digit.
    const char* const cells[] = {
        "12", "-7", "-0", "007", "2.25", "-0.5", "0.1", "123456789.987654321", "9223372036854775807",
        "-9223372036854775808", "9223372036854775808", "99999999999999999999", "1.", "-.5", ".5", "+3",
        "1e3", "2.5E-2", " 4 ", "0x1F", "-0x10", "1.2.3", "12abc", "-", "--1", "1.e", ".",
        // Around the digits an integer and a real may have to be read in one step.
        "999999999999999", "1000000000000000", "-0.0", "0.000000000000001", "0.3", "2.675",
        "9007199254740.992", "9007199254740.993", "123456.7890123456", "12345678.901234567",
        // The bytes just outside the digits, those above 0x7F included.
        "1234567890123456", "12/3", "12:3", "1/", "9:", "12\xC3\xA9", "\xFF" "1", "1\x80",
    };
    std::string text = "t\nv_n1,w_n\n";
    // No text in the list has a comma, a quote or a leading #, so it can be written as a bare
    // cell.
    for (const char* cell : cells) text += std::string(cell) + "," + cell + "\n";
    Value rows = typed(text);
    // Without a key column the rows are filed by their place, starting at 1. A missing row would
    // shift the comparisons below, so the count is checked first.
    ASSERT_EQ(rows.len(), std::size(cells));
    for (size_t i = 0; i < std::size(cells); ++i) {
        SCOPED_TRACE(cells[i]);
        auto n = parseNumber(cells[i]);
        Value expected = !n ? Value() : n->isInteger ? Value(n->integer) : Value(n->real);
        Value v = rows[i + 1]["v"];
        EXPECT_EQ(v.type(), expected.type());
        EXPECT_EQ(v, expected);
        // A real to the last bit, the sign of a zero included.
        if (v.isReal()) {
            EXPECT_EQ(std::bit_cast<uint64_t>(v.toNumber()), std::bit_cast<uint64_t>(n->real));
        }
        EXPECT_EQ(rows[i + 1]["w"], n ? expected : Value(0));
    }
}

// The digit after f is the number of arguments, which the expression knows as a, b and c by
// position: pick returns c, the third of 1, 2 and 9. The math.max cell is quoted because of its
// comma.
TEST_F(CsvTest, FunctionCellsTakeTheirArguments) {
    Value row = typed("t\nadd_f2,scale_f1,pick_f3,cap_f1\na + b,a * 2,c,\"math.max(a, 3)\"\n")[1];
    EXPECT_EQ(row["add"]({2, 3}), Value(5));
    EXPECT_EQ(row["scale"]({2.5}), Value(5.0));
    EXPECT_EQ(row["pick"]({1, 2, 9}), Value(9));
    EXPECT_EQ(row["cap"]({1}), Value(3));
}

// A read's rows and cells share their memory; what is kept of them works after the rest is gone,
// on any thread.
TEST_F(CsvTest, CellsKeptOutliveTheirRowsAndTheirRead) {
    // The row number is built into each function and table, so a kept cell shows which row it came
    // from. Row 200 holds a * 2 + 200, and calling it with 1 gives 202.
    std::string text = "t\nid_kn,f_f1,r_t\n";
    for (int i = 1; i <= 300; ++i)
        text += std::to_string(i) + ",a * 2 + " + std::to_string(i) + ",\"{\"\"n\"\", " + std::to_string(i) + "}, x = " +
                std::to_string(i) + "\"\n";
    Value rows = typed(text);
    ASSERT_TRUE(rows.isTable());
    Value fn = rows[200]["f"], table = rows[7]["r"];
    // Drops the rows while fn and table still hold one cell each. The next read allocates again,
    // so memory given back too early could be overwritten and would show in the checks that
    // follow.
    rows = Value();
    Value other = typed("t\nid_kn,g_f1\n1,a + 1\n");
    EXPECT_EQ(fn({1}), Value(202));
    // The kept cells are released inside the thread, so the first read's memory must bear being
    // let go on a thread other than the one that made it. The locals are captured by reference,
    // which holds because join() waits before the test goes on.
    std::thread([&] {
        EXPECT_EQ(table[1][2], Value(7));
        EXPECT_EQ(table["x"], Value(7));
        table = Value();
        EXPECT_EQ(fn({2}), Value(204));
        fn = Value();
    }).join();
    EXPECT_EQ(other[1]["g"]({1}), Value(2));
}

// In max_level_n just the last underscore splits, which leaves the name max_level. Nothing follows
// the underscore in abc_, so the whole cell is the name, while _n has a type and an empty name.
TEST_F(CsvTest, HeaderCellsSplitAtTheLastUsableUnderscore) {
    Value row = typed("t\nmax_level_n,maxForce_n,raw,abc_,_n,level\r\n1,2,3,4,5,6\r\n")[1];
    EXPECT_EQ(row["max_level"], Value(1));
    EXPECT_EQ(row["maxForce"], Value(2));
    EXPECT_EQ(row["raw"], Value(3));  // no underscore: a name of type n
    EXPECT_EQ(row["abc_"], Value(4));
    EXPECT_EQ(row[""], Value(5));
    EXPECT_EQ(row["level"], Value(6));  // the carriage return is no part of the name
    EXPECT_TRUE(row["level\r"].isNil());

    // A later header cell of the same name is the one the name reads.
    Value twice = typed("t\nx_n,x_s\n1,one\n")[1];
    EXPECT_EQ(twice["x"], Value("one"));
    // The earlier column loses its name to the later one but keeps its position.
    EXPECT_EQ(twice[1], Value(1));
}

// What follows a closing quote is dropped up to the comma, and quotes inside a plain cell are kept
// with its trailing space. The comma at the end opens one more, empty cell, which makes six.
TEST_F(CsvTest, CellsAreSplitAsQuotedOrPlain) {
    Value rows = untyped("\"say \"\"hi\"\"\",\"x\"dropped,plain \"q\" ,,last,\n");
    ASSERT_EQ(rows.len(), 1u);
    Value cells = rows[1];
    ASSERT_EQ(cells.len(), 6u);
    EXPECT_EQ(cells[1], Value("say \"hi\""));
    EXPECT_EQ(cells[2], Value("x"));
    EXPECT_EQ(cells[3], Value("plain \"q\" "));
    EXPECT_EQ(cells[4], Value(""));
    EXPECT_EQ(cells[5], Value("last"));
    EXPECT_EQ(cells[6], Value(""));

    // Several cells with doubled quotes on one line, around a plain one, keep their own texts.
    Value second = untyped("\"a\"\"b\",plain,\"c\"\"d\"\"\",\"\"\"\"\n")[1];
    ASSERT_EQ(second.len(), 4u);
    EXPECT_EQ(second[1], Value("a\"b"));
    EXPECT_EQ(second[2], Value("plain"));
    EXPECT_EQ(second[3], Value("c\"d\""));
    // Four quotes are an opening and a closing one around a doubled pair, so the cell is a single
    // quote.
    EXPECT_EQ(second[4], Value("\""));

    // Lines without quotes: cells of every length up to and past eight bytes, so that commas fall
    // on every byte of a word, empty cells and bytes above 0x7F beside the commas.
    for (const std::string& line : {std::string(",a,bb,,ccc,dddd,eeeee,ffffff,ggggggg,hhhhhhhh,iiiiiiiii,"),
                                   std::string("\xAC\x2C\xFF,,,,,,,,,\xAC,12345678901234567890,x")}) {
        SCOPED_TRACE(line);
        Value plain = untyped(line + "\n")[1];
        // Without quotes the expected cells are a plain split at the commas. A piece is stored
        // before the end is tested, so the text after the last comma counts as a cell even when it
        // is empty.
        std::vector<std::string> want;
        for (size_t from = 0;;) {
            size_t comma = line.find(',', from);
            want.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        ASSERT_EQ(plain.len(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(plain[i + 1], Value(want[i])) << i;
    }
}

TEST_F(CsvTest, CommentsEmptyLinesAndLineEnds) {
    // An empty line ends the data, so 4 is not read. The line starting with # is skipped and takes
    // no place, which makes 3 the second row.
    Value rows = typed("t\nid_n\n1\n#2\n3\n\n4\n");
    ASSERT_EQ(rows.len(), 2u);
    EXPECT_EQ(rows[2]["id"], Value(3));

    // An untyped read keeps the # line as a row. The byte order mark and the carriage returns are
    // no part of the cells, and a line with nothing but a carriage return counts as empty and ends
    // the read.
    Value plain = untyped("\xEF\xBB\xBFone,two\r\n#kept\r\nthree\r\n\r\nfour\n");
    ASSERT_EQ(plain.len(), 3u);
    EXPECT_EQ(plain[1][1], Value("one"));
    EXPECT_EQ(plain[1][2], Value("two"));
    EXPECT_EQ(plain[2][1], Value("#kept"));
    EXPECT_EQ(plain[3][1], Value("three"));

    // Lines are counted from 1, so starting at 3 leaves out a and b. The last row is read although
    // no line feed follows it.
    Value fromThree = untyped("a\nb\nc,1\nd", 3);
    ASSERT_EQ(fromThree.len(), 2u);
    EXPECT_EQ(fromThree[1][2], Value("1"));
    EXPECT_EQ(fromThree[2][1], Value("d"));

    EXPECT_EQ(untyped("").len(), 0u);
    // A header without rows gives a table, which lets a caller tell a file with no rows from a
    // failed read, which is nil.
    EXPECT_TRUE(typed("t\nid_kn,name_s\n").isTable());
}

TEST_F(CsvTest, ShortAndLongRows) {
    Value rows = typed("t\nid_n,name_s,more_n\n1,a\n2,b,3,extra,cells\n");
    EXPECT_EQ(rows[1]["name"], Value("a"));
    EXPECT_TRUE(rows[1]["more"].isNil());  // a missing cell is nothing, whatever its type
    EXPECT_EQ(rows[2]["more"], Value(3));
    // The header has three columns, so the two cells beyond them are dropped.
    EXPECT_TRUE(rows[2][4].isNil());

    // The last row ends before its key column and cannot be filed. It is skipped with a log line,
    // and unlike a malformed cell it does not fail the read.
    Value keyed = typed("t\nname_s,id_kn\nx,1\ny\n");
    EXPECT_EQ(keyed[1]["name"], Value("x"));
    EXPECT_TRUE(logged("readCSVStream:t.csv line 4: row without its key, skipped"));
}

// The same text is read under both settings. With the hook false @@ becomes a double quote, and
// with it true the signs stay. Changing the hook between two reads takes effect in the next one.
TEST_F(CsvTest, QuoteRuleDependsOnTheLanguage) {
    const std::string text = "t\ns_s,t_t,f_f0\n@@hi@@,\"\"\"@@x@@\"\", {\"\"@@\"\"}\",\"\"\"@@\"\"\"\n";
    setLanguageChinese(false);
    Value en = typed(text)[1];
    EXPECT_EQ(en["s"], Value("\"hi\""));
    EXPECT_EQ(en["t"][1], Value("\"x\""));
    EXPECT_EQ(en["t"][2][1], Value("\""));
    EXPECT_EQ(en["f"]({}), Value("@@"));  // function cells are never changed
    // A key text is converted before its row is filed, so the row is found under a quote followed
    // by k.
    EXPECT_EQ(typed("t\nk_ks,v_n\n@@k,1\n")["\"k"]["v"], Value(1));

    setLanguageChinese(true);
    Value zh = typed(text)[1];
    EXPECT_EQ(zh["s"], Value("@@hi@@"));
    EXPECT_EQ(zh["t"][1], Value("@@x@@"));

    setLanguageChinese(false);
    EXPECT_EQ(untyped("@@x@@\n")[1][1], Value("@@x@@"));  // untyped cells are plain texts
}

TEST_F(CsvTest, MalformedDataFailsTheReadWithALineNamingTheFileAndLine) {
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"t\nid_n,name_s\n1,ok\n2,\"open\n", "readCSVStream:t.csv line 4: unmatched \""},
        {"t\nid_n,\"open\n", "readCSVStream:t.csv line 2: unmatched \""},
        {"t\nid_n,r_t\n1,{1\n", "readCSVStream:t.csv line 3: column 2 (r_t): expected '}'"},
        {"t\nid_n,r_t2\n1,os.execute(1)\n", "readCSVStream:t.csv line 3: column 2 (r_t2): unknown name 'os'"},
        {"t\nid_n,r_f1\n1,a + io\n", "readCSVStream:t.csv line 3: column 2 (r_f1): unknown name 'io'"},
        {"t\nid_n,r_t1\n1,1 % 0\n", "readCSVStream:t.csv line 3: column 2 (r_t1): integer modulo by zero"},
        {"t\nid_n,r_t\n1,1 2\n", "readCSVStream:t.csv line 3: column 2 (r_t): unexpected number 2"},
    };
    for (const auto& c : cases) {
        // Lines left from an earlier case could satisfy logged(), or make the check for a missing
        // success line fail, so each round starts with an empty log.
        log().clearLines();
        EXPECT_TRUE(typed(c.text).isNil()) << c.text;
        EXPECT_TRUE(logged(c.line)) << c.text;
        EXPECT_FALSE(logged("readCsv:")) << c.text;
    }

    // The nesting limit of CsvExpr arrives here like other cell errors, with file, line and column
    // in front.
    std::string deep = "t\nid_n,r_t2\n1," + std::string(100, '{') + std::string(100, '}') + "\n";
    EXPECT_TRUE(typed(deep).isNil());
    EXPECT_TRUE(logged("readCSVStream:t.csv line 3: column 2 (r_t2): expression nested too deeply"));

    // A function cell whose evaluation fails logs at call time and gives nothing.
    Value fn = typed("t\nid_n,r_f1\n1,a % 0\n")[1]["r"];
    // Starts as 1 so that the nil checked below must have come from the call.
    Value result = 1;
    EXPECT_NO_THROW(result = fn({5}));
    EXPECT_TRUE(result.isNil());
    EXPECT_TRUE(logged("CsvExpr.call t.csv line 3: integer modulo by zero"));
}

// The limit applies to the line without its line end: 65536 bytes followed by a carriage return
// and a line feed pass.
TEST_F(CsvTest, LinesAreLimitedTo64KiB) {
    std::string longest(64 * 1024, 'x');
    Value ok = untyped("a\n" + longest + "\r\nb\n");
    ASSERT_EQ(ok.len(), 3u);
    EXPECT_EQ(ok[2][1].text().size(), longest.size());

    // One byte more fails the read as a whole, although the first line was within the limit.
    EXPECT_TRUE(untyped("a\n" + longest + "y\nb\n").isNil());
    EXPECT_TRUE(logged("readCSVStream:u.csv line 2: line longer than 65536 bytes"));
    log().clearLines();
    EXPECT_TRUE(untyped(longest + "yz").isNil());  // no line feed at the end of the file
    EXPECT_TRUE(logged("readCSVStream:u.csv line 1: line longer than 65536 bytes"));
}

TEST_F(CsvTest, FilesAreReadOnceUnderTheNameAsPassed) {
    writeFile("data/x.csv", "title\nid_kn,v_n\n1,10\n");
    // The file is read as typed() reads a text, with a title line before the header. The name goes
    // into CsvCache once the read has succeeded.
    Value rows = readCSV("data/x.csv");
    EXPECT_EQ(rows[1]["v"], Value(10));
    EXPECT_TRUE(CsvCache.count("data/x.csv"));
    EXPECT_TRUE(logged("readCsv:\tdata/x.csv"));

    // A second read under a recorded name raises to the caller, unlike malformed data, which gives
    // nil.
    EXPECT_THROW(readCSV("data/x.csv"), ScriptError);
    EXPECT_TRUE(logged("readCSVEx:data/x.csv already read"));

    // A name with backslashes never matches the record, so it may be read again and again.
    EXPECT_EQ(readCSV("data\\x.csv")[1]["v"], Value(10));
    EXPECT_EQ(readCSV("data\\x.csv")[1]["v"], Value(10));

    // Clearing the record makes the name that was refused above readable again.
    resetCsvCache();
    EXPECT_TRUE(readCSV("data/x.csv").isTable());

    log().clearLines();
    // The message shows the name with forward slashes although it was passed with a backslash. A
    // file that was not found is not recorded, so it can be asked for again.
    EXPECT_TRUE(readCSVEx("data\\none.csv", 1, false).isNil());
    EXPECT_TRUE(logged("data/none.csv not found"));
    EXPECT_FALSE(CsvCache.count("data/none.csv"));
}

// The file exists, so the log must name the bad cell and not claim that the file is missing. Its
// name stays out of the record, which would otherwise refuse a later read.
TEST_F(CsvTest, MalformedFilesAreNotRecordedAndNotReportedMissing) {
    writeFile("bad.csv", "t\nid_n,r_t\n1,{\n");
    EXPECT_TRUE(readCSV("bad.csv").isNil());
    EXPECT_TRUE(logged("readCSVStream:bad.csv line 3: column 2 (r_t)"));
    EXPECT_FALSE(logged("not found"));
    EXPECT_FALSE(CsvCache.count("bad.csv"));
}

TEST_F(CsvTest, SearchPathIsTriedFromTheLastPrefix) {
    writeFile("texts.csv", "root\n");
    writeFile("en/texts.csv", "english\n");
    writeFile("only.csv", "root only\n");
    // Prefixes are tried from the back, en/ before the empty one. So texts.csv is served from en/,
    // while only.csv is not there and falls back to the root.
    g_ConfigSearchPath = {"", "en/"};
    EXPECT_EQ(readCSVEx("texts.csv", 1, false)[1][1], Value("english"));
    EXPECT_EQ(readCSVEx("only.csv", 1, false)[1][1], Value("root only"));
    // The record holds the name as looked up, not the prefix that served it.
    EXPECT_TRUE(CsvCache.count("texts.csv"));

    // Loading the module sets the search path back to the single empty prefix and empties the
    // record. This also undoes the change made to the global path above.
    loadCsvModule();
    EXPECT_EQ(g_ConfigSearchPath, std::vector<std::string>{""});
    EXPECT_TRUE(CsvCache.empty());
}

TEST_F(CsvTest, AStreamThatCannotBeReadGivesNothing) {
    std::istringstream in("a\n");
    // The stream is marked bad before the read starts, so its text cannot be reached. The result
    // must be nil, not an empty table.
    in.setstate(std::ios::badbit);
    EXPECT_TRUE(readCSVStream(in, 1, false).isNil());
}

}  // namespace
}  // namespace rpg
