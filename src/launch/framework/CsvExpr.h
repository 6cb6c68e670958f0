#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Value.h"

namespace rpg {

// The names a data-table expression may use. Data files come from the resource server, so an
// expression reaches only what is registered here on purpose: constants and pure functions. Nothing
// registered may touch files, the network or program state.
namespace CsvGlobals {

// Registers (or replaces) a name; nil removes it.
void set(const std::string& name, Value value);
// The value under a name, or nil.
Value get(const std::string& name);
bool has(const std::string& name);
// Forgets every registration and puts back the built-in ones (the `math` table).
void reset();

}  // namespace CsvGlobals

// Every "@@" of a text becomes one double quote character.
std::string csvQuoteRule(std::string_view text);

// A compiled cell expression (the grammar is in docs/csv-expressions.md).
class CsvExpr {
public:
    // Deeper expression trees and deeper nested calls of expression functions are refused.
    static constexpr int kMaxDepth = 64;

    enum class Form {
        Expression,  // one whole expression; a blank text has no value (nil)
        TableBody,   // the fields of a table literal without its braces; the value is that table
    };

    struct Node;
    struct Shape;

    // Compiles `text`. `arity` (0 to 3) makes the names a, b and c the arguments; every other name must
    // be registered in CsvGlobals. With `quoteRule`, the quote rule is applied to every text literal
    // that stands as a value (keys are left as written). Null and a message in `error` on failure.
    static std::shared_ptr<const CsvExpr> compile(std::string_view text, Form form, int arity, bool quoteRule,
                                                  std::string& error);
    // The same into this expression, which takes the new text in place of its old one and keeps its
    // room: a text evaluated once and dropped then costs no allocation. False and a message in
    // `error` on failure, the expression then left without value.
    bool recompile(std::string_view text, Form form, int arity, bool quoteRule, std::string& error);

    // Evaluates with the arguments given (missing ones are nil, extra ones ignored). False and a message
    // in `error` when the evaluation fails; it never throws.
    bool evaluate(std::span<const Value> args, Value& out, std::string& error) const;

    // A function value that evaluates the expression with its arguments each time it is called. A failed
    // evaluation writes an error line naming `source` and `line` and gives nil.
    static Value makeFunction(std::shared_ptr<const CsvExpr> expr, std::string source, int line);
    // The same with the source's name shared, as the function cells of one file share it.
    static Value makeFunction(std::shared_ptr<const CsvExpr> expr, std::shared_ptr<const std::string> source,
                              int line);
    // The same for an expression no other cell shares, which the function value then holds in its
    // own block.
    static Value makeFunction(CsvExpr&& expr, std::shared_ptr<const std::string> source, int line);

    ~CsvExpr();
    CsvExpr();
    CsvExpr(CsvExpr&&) noexcept;
    CsvExpr(const CsvExpr&);
    CsvExpr& operator=(CsvExpr&&) noexcept;
    CsvExpr& operator=(const CsvExpr&);

private:
    friend class CsvExprParser;
    friend class CsvExprEvaluator;
    friend class CsvExprMolds;
    // Takes a parse as it stands (its operations on constants not yet worked out).
    void take(std::span<const Node> nodes, std::span<const std::pair<int, int>> items, std::span<const Value> values,
              int root, int arity);
    // Works out the operations on constants; with `shapesSet`, the tables' shapes were given already.
    void fold(bool shapesSet = false);
    void prepareShape(Node& n);
    std::shared_ptr<const Table> sharedShape(const Node& n) const;

    // An expression made while a table arena stands keeps its parts in it, as the function cells
    // of a data file do.
    template <class T>
    using Parts = std::vector<T, TableAllocator<T>>;

    Parts<Node> nodes_;
    Parts<std::pair<int, int>> items_;  // the fields of tables and the arguments of calls
    Parts<Value> values_;               // constants and the names of globals
    mutable Parts<Shape> shapes_;       // of the tables with constant keys, filled as they are evaluated
    int root_ = -1;
    int arity_ = 0;
};

// Compiles the texts of one read, keeping the parse of a text by its mold: the text with its plain
// integer literals taken out. A text of a mold seen before is compiled by filling its numbers into
// the kept parse, which gives what parsing it would give; a column whose cells differ in such
// numbers alone ("a * 2 + 17", "a * 2 + 18") is parsed once.
class CsvExprMolds {
public:
    CsvExprMolds();
    ~CsvExprMolds();
    CsvExprMolds(const CsvExprMolds&) = delete;
    CsvExprMolds& operator=(const CsvExprMolds&) = delete;

    // As CsvExpr::recompile into `expr`.
    bool compile(CsvExpr& expr, std::string_view text, CsvExpr::Form form, int arity, bool quoteRule,
                 std::string& error);
    // The compiled form of a text that is evaluated once and dropped, valid until the next call: a
    // text of a kept mold whose tables' shapes do not depend on its numbers is the kept parse itself
    // with its numbers put in (its operations on constants are left to the one evaluation, which
    // gives what working them out first would); any other text is compiled into `scratch`. Null and
    // a message in `error` when the text does not compile.
    const CsvExpr* once(CsvExpr& scratch, std::string_view text, CsvExpr::Form form, bool quoteRule,
                        std::string& error);

private:
    struct Mold {
        std::vector<CsvExpr::Node> nodes;
        std::vector<std::pair<int, int>> items;
        std::vector<Value> values;
        std::vector<uint32_t> slots;  // the place in `values` of each number taken out, in the text's order
        int root = -1;
        // When no number taken out is a table's key, the tables' shapes do not depend on the numbers:
        // each table node with a shape and the shapes as a compile of the text gives them.
        bool shapesFixed = false;
        std::vector<std::pair<uint32_t, int>> tableShapes;
        std::vector<CsvExpr::Shape> shapes;
        // The parse ready to be evaluated as it stands, made at the first use by `once`.
        CsvExpr ready;
        bool readyMade = false;
    };
    // The mold of a text, after which key_ and numbers_ hold its key and numbers: false when the text
    // cannot have one, else the kept mold or null in `mold`.
    bool moldOf(std::string_view text, CsvExpr::Form form, int arity, bool quoteRule, Mold*& mold);
    // Compiles a text of no kept mold, keeping its parse as the mold once the mold is seen again.
    bool compileNew(CsvExpr& expr, std::string_view text, CsvExpr::Form form, int arity, bool quoteRule,
                    std::string& error);
    // Fills `expr` from a kept mold and the numbers of the text.
    void fill(CsvExpr& expr, const Mold& mold, int arity);
    bool seenBefore();
    // Keeps a parse as the mold of the key, when each number taken out is a number literal of the
    // parse (`literals`: each one's place in the text and the place of its value).
    void keep(const CsvExpr& compiled, std::span<const CsvExpr::Node> nodes, std::span<const std::pair<int, int>> items,
              std::span<const Value> values, std::span<const std::pair<uint32_t, uint32_t>> literals);

    // Bounds on what is kept, so that a file of distinct texts does not hold them all.
    static constexpr size_t kMaxText = 1024;
    static constexpr size_t kMaxMolds = 256;
    static constexpr size_t kSeenSlots = 1024;

    std::unordered_map<std::string, Mold> molds_;
    std::vector<size_t> seen_;  // hashes of the keys seen, made at the first compile
    std::string key_;
    std::vector<std::pair<uint32_t, int64_t>> numbers_;
};

}  // namespace rpg
