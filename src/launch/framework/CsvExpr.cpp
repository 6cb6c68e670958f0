#include "launch/framework/CsvExpr.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/NumberText.h"
#include "core/ScriptError.h"
#include "launch/framework/Log.h"

namespace rpg {

// ---- the registry of names ----

namespace {

std::unordered_map<std::string, Value>& registry() {
    static std::unordered_map<std::string, Value> names;
    return names;
}

// A built-in called with a wrong argument. Inside an expression it is an evaluation error of the
// cell; a built-in that a cell hands back to the program and that the program calls wrongly raises
// like any programming error, ending the current callback.
struct BadArgument : ScriptError {
    using ScriptError::ScriptError;
};

const Value& numberArg(std::span<const Value> args, size_t i, const char* fn) {
    if (i >= args.size() || !args[i].isNumber())
        throw BadArgument(std::string("bad argument #") + std::to_string(i + 1) + " to " + fn +
                          " (number expected)");
    return args[i];
}

// A whole real as an integer when it fits; the real itself otherwise (inf, nan, huge values).
Value wholeReal(double d) {
    if (d >= -9.2e18 && d <= 9.2e18) return Value(static_cast<int64_t>(d));
    return Value(d);
}

Value rounding(std::span<const Value> args, const char* fn, double (*round)(double)) {
    const Value& x = numberArg(args, 0, fn);
    if (x.isInteger()) return x;
    return wholeReal(round(x.toNumber()));
}

bool numberLess(const Value& x, const Value& y) {
    if (x.isInteger() && y.isInteger()) return x.toInteger() < y.toInteger();
    return x.toNumber() < y.toNumber();
}

Value extreme(std::span<const Value> args, const char* fn, bool wantMax) {
    Value best = numberArg(args, 0, fn);
    for (size_t i = 1; i < args.size(); ++i) {
        const Value& v = numberArg(args, i, fn);
        if (wantMax ? numberLess(best, v) : numberLess(v, best)) best = v;
    }
    return best;
}

Value mathTable() {
    Value math = Value::table();
    math.set("floor", Value::function([](std::span<const Value> a) { return rounding(a, "math.floor", std::floor); }));
    math.set("ceil", Value::function([](std::span<const Value> a) { return rounding(a, "math.ceil", std::ceil); }));
    math.set("abs", Value::function([](std::span<const Value> a) {
                 const Value& x = numberArg(a, 0, "math.abs");
                 if (x.isInteger() && x.toInteger() != std::numeric_limits<int64_t>::min())
                     return Value(x.toInteger() < 0 ? -x.toInteger() : x.toInteger());
                 return Value(std::fabs(x.toNumber()));
             }));
    math.set("max", Value::function([](std::span<const Value> a) { return extreme(a, "math.max", true); }));
    math.set("min", Value::function([](std::span<const Value> a) { return extreme(a, "math.min", false); }));
    math.set("sqrt", Value::function([](std::span<const Value> a) {
                 return Value(std::sqrt(numberArg(a, 0, "math.sqrt").toNumber()));
             }));
    math.set("pi", Value(3.14159265358979323846));
    math.set("huge", Value(std::numeric_limits<double>::infinity()));
    return math;
}

}  // namespace

namespace CsvGlobals {

void set(const std::string& name, Value value) {
    if (value.isNil()) {
        registry().erase(name);
        return;
    }
    registry()[name] = std::move(value);
}

Value get(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? Value() : it->second;
}

bool has(const std::string& name) { return registry().count(name) != 0; }

void reset() {
    registry().clear();
    set("math", mathTable());
}

}  // namespace CsvGlobals

std::string csvQuoteRule(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '@' && i + 1 < text.size() && text[i + 1] == '@') {
            out += '"';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// ---- the tree ----

enum class Op : uint8_t {
    Const, Arg, Global, Table, Not, Neg,
    Add, Sub, Mul, Div, Mod,
    Eq, Ne, Lt, Le, Gt, Ge,
    And, Or, Index, Call,
};

// A node is plain data, so that building and copying the tree moves no values: the values stand
// in the expression's list of values.
struct CsvExpr::Node {
    Op op = Op::Const;
    int a = -1, b = -1;  // operands; for Index the object and the key, for Call the callee
    int depth = 1;
    // Table: its fields, Call: its arguments, as a run of the expression's items. Const: the place
    // of its value, Global: the place of its name, in the expression's values; Arg: its position.
    uint32_t first = 0, count = 0;
    int shape = -1;  // Table with constant and distinct keys: its place in the expression's shapes
};

// A table whose keys are all constant and distinct takes its keys from a shape: one shared by
// every literal of the same keys, or else its own, kept once the table has been evaluated twice.
// The client runs on one thread: evaluating a shared expression may fill this in.
struct CsvExpr::Shape {
    std::shared_ptr<const Table> keys;
    bool evaluated = false;
};

CsvExpr::CsvExpr()
    : nodes_(TableAllocator<Node>(table_memory::current())),
      items_(TableAllocator<std::pair<int, int>>(table_memory::current())),
      values_(TableAllocator<Value>(table_memory::current())),
      shapes_(TableAllocator<Shape>(table_memory::current())) {}
CsvExpr::~CsvExpr() = default;
CsvExpr::CsvExpr(CsvExpr&&) noexcept = default;
CsvExpr::CsvExpr(const CsvExpr&) = default;
CsvExpr& CsvExpr::operator=(CsvExpr&&) noexcept = default;
CsvExpr& CsvExpr::operator=(const CsvExpr&) = default;

// ---- the parser ----

namespace {

enum class Tok : uint8_t {
    End, Number, Text, Name, True, False, Nil, And, Or, Not,
    LBrace, RBrace, LParen, RParen, LBracket, RBracket, Comma, Semicolon, Assign, Dot,
    Plus, Minus, Star, Slash, Percent, Eq, Ne, Lt, Le, Gt, Ge,
};

struct Token {
    Tok kind = Tok::End;
    size_t at = 0;
    // A name, or a text literal's content: a view into the source, or into the lexer's buffer
    // for a literal with escapes (valid until the next token).
    std::string_view text;
    ParsedNumber number;

    Value numberValue() const { return number.isInteger ? Value(number.integer) : Value(number.real); }
};

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameChar(char c) { return isNameStart(c) || isDigit(c); }

class Lexer {
public:
    explicit Lexer(std::string_view src) : src_(src) {}

    Token next() {
        skipBlanks();
        Token t;
        t.at = pos_;
        if (pos_ >= src_.size()) return t;
        char c = src_[pos_];
        if (isDigit(c) || (c == '.' && pos_ + 1 < src_.size() && isDigit(src_[pos_ + 1]))) return number(t);
        if (isNameStart(c)) return name(t);
        if (c == '"') return text(t);
        ++pos_;
        auto two = [&](char second, Tok withIt, Tok without) {
            if (pos_ < src_.size() && src_[pos_] == second) {
                ++pos_;
                return withIt;
            }
            return without;
        };
        switch (c) {
            case '{': t.kind = Tok::LBrace; break;
            case '}': t.kind = Tok::RBrace; break;
            case '(': t.kind = Tok::LParen; break;
            case ')': t.kind = Tok::RParen; break;
            case '[': t.kind = Tok::LBracket; break;
            case ']': t.kind = Tok::RBracket; break;
            case ',': t.kind = Tok::Comma; break;
            case ';': t.kind = Tok::Semicolon; break;
            case '.': t.kind = Tok::Dot; break;
            case '+': t.kind = Tok::Plus; break;
            case '-': t.kind = Tok::Minus; break;
            case '*': t.kind = Tok::Star; break;
            case '/': t.kind = Tok::Slash; break;
            case '%': t.kind = Tok::Percent; break;
            case '=': t.kind = two('=', Tok::Eq, Tok::Assign); break;
            case '<': t.kind = two('=', Tok::Le, Tok::Lt); break;
            case '>': t.kind = two('=', Tok::Ge, Tok::Gt); break;
            case '~':
            case '!':
                if (two('=', Tok::Ne, Tok::End) == Tok::Ne) {
                    t.kind = Tok::Ne;
                    break;
                }
                [[fallthrough]];
            default: fail(t.at, std::string("unexpected character '") + c + "'");
        }
        return t;
    }

    size_t pos() const { return pos_; }
    void rewind(size_t pos) { pos_ = pos; }

    [[noreturn]] static void fail(size_t at, const std::string& what) {
        throw ParseError(what + " at column " + std::to_string(at + 1));
    }

private:
    void skipBlanks() {
        while (pos_ < src_.size()) {
            char c = src_[pos_];
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\v') break;
            ++pos_;
        }
    }

    Token number(Token& t) {
        size_t start = pos_;
        if (src_[pos_] == '0' && pos_ + 1 < src_.size() && (src_[pos_ + 1] == 'x' || src_[pos_ + 1] == 'X')) {
            pos_ += 2;
            while (pos_ < src_.size() && std::isxdigit(static_cast<unsigned char>(src_[pos_]))) ++pos_;
        } else {
            while (pos_ < src_.size() && isDigit(src_[pos_])) ++pos_;
            if (pos_ < src_.size() && src_[pos_] == '.') {
                ++pos_;
                while (pos_ < src_.size() && isDigit(src_[pos_])) ++pos_;
            }
            if (pos_ < src_.size() && (src_[pos_] == 'e' || src_[pos_] == 'E')) {
                ++pos_;
                if (pos_ < src_.size() && (src_[pos_] == '+' || src_[pos_] == '-')) ++pos_;
                while (pos_ < src_.size() && isDigit(src_[pos_])) ++pos_;
            }
        }
        // A number runs straight into a name or another dot: "12abc", "1.2.3" are malformed.
        if (pos_ < src_.size() && (isNameChar(src_[pos_]) || src_[pos_] == '.')) fail(start, "malformed number");
        std::string_view digits = src_.substr(start, pos_ - start);
        t.kind = Tok::Number;
        // A run of decimal digits is read straight, as the number reader reads it; any other form
        // (a point, an exponent, hexadecimal, an integer too large for 64 bits) goes through it.
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), t.number.integer);
        if (r.ec == std::errc() && r.ptr == digits.data() + digits.size()) return t;
        auto n = parseNumber(digits);
        if (!n) fail(start, "malformed number");
        t.number = *n;
        return t;
    }

    Token name(Token& t) {
        size_t start = pos_;
        while (pos_ < src_.size() && isNameChar(src_[pos_])) ++pos_;
        t.text = src_.substr(start, pos_ - start);
        static const std::pair<const char*, Tok> keywords[] = {
            {"true", Tok::True}, {"false", Tok::False}, {"nil", Tok::Nil},
            {"and", Tok::And},   {"or", Tok::Or},       {"not", Tok::Not},
        };
        t.kind = Tok::Name;
        for (const auto& [word, kind] : keywords)
            if (t.text == word) t.kind = kind;
        return t;
    }

    Token text(Token& t) {
        size_t start = pos_++;
        size_t plain = pos_;
        while (plain < src_.size() && src_[plain] != '"' && src_[plain] != '\\') ++plain;
        if (plain < src_.size() && src_[plain] == '"') {
            t.text = src_.substr(pos_, plain - pos_);
            pos_ = plain + 1;
            t.kind = Tok::Text;
            return t;
        }
        decoded_.assign(src_.substr(pos_, plain - pos_));
        pos_ = plain;
        for (;;) {
            if (pos_ >= src_.size()) fail(start, "unfinished text");
            char c = src_[pos_++];
            if (c == '"') break;
            if (c != '\\') {
                decoded_ += c;
                continue;
            }
            if (pos_ >= src_.size()) fail(start, "unfinished text");
            char e = src_[pos_++];
            switch (e) {
                case '\\': decoded_ += '\\'; break;
                case '"': decoded_ += '"'; break;
                case 'n': decoded_ += '\n'; break;
                case 't': decoded_ += '\t'; break;
                case 'r': decoded_ += '\r'; break;
                default: fail(pos_ - 2, std::string("unknown escape '\\") + e + "'");
            }
        }
        t.text = decoded_;
        t.kind = Tok::Text;
        return t;
    }

    std::string_view src_;
    size_t pos_ = 0;
    std::string decoded_;  // the content of the last text literal with escapes
};

}  // namespace

class CsvExprParser {
public:
    using Node = CsvExpr::Node;
    using Item = std::pair<int, int>;

    // What a parse builds, kept from one compile to the next (the client runs on one thread) so
    // that a compile does not grow its vectors step by step: the expression then takes exact copies.
    struct Scratch {
        std::vector<Node> nodes;
        std::vector<Value> values;
        std::vector<Item> items;
        std::vector<Item> pending;  // the items of the tables and calls being read, innermost last
        // Each number literal's place in the text and the place of its value, in the text's order.
        std::vector<std::pair<uint32_t, uint32_t>> numbers;

        void clear() {
            // A very large expression does not keep its room for the rest of the run.
            constexpr size_t kKept = 4096;
            for (auto* v : {&items, &pending})
                if (v->capacity() > kKept) *v = {};
            if (nodes.capacity() > kKept) nodes = {};
            if (values.capacity() > kKept) values = {};
            if (numbers.capacity() > kKept) numbers = {};
            numbers.clear();
            nodes.clear();
            values.clear();
            items.clear();
            pending.clear();
        }
    };

    CsvExprParser(std::string_view src, int arity, bool quoteRule, Scratch& scratch)
        : lex_(src), arity_(arity), quoteRule_(quoteRule), nodes_(scratch.nodes), values_(scratch.values),
          items_(scratch.items), pending_(scratch.pending), numbers_(scratch.numbers) {
        advance();
    }

    // The root node, or -1 for an expression without value.
    int parse(CsvExpr::Form form) {
        int root = -1;
        if (form == CsvExpr::Form::TableBody) {
            root = tableFields(Tok::End);
        } else if (tok_.kind != Tok::End) {
            root = expression();
        }
        if (tok_.kind != Tok::End) Lexer::fail(tok_.at, "unexpected " + describe(tok_));
        return root;
    }

private:
    void advance() { tok_ = lex_.next(); }

    void expect(Tok kind, const char* what) {
        if (tok_.kind != kind) Lexer::fail(tok_.at, std::string("expected ") + what + " but found " + describe(tok_));
        advance();
    }

    static std::string describe(const Token& t) {
        switch (t.kind) {
            case Tok::End: return "the end";
            case Tok::Number: return "number " + t.numberValue().toString();
            case Tok::Text: return "text";
            case Tok::Name: return "'" + std::string(t.text) + "'";
            default: return "symbol";
        }
    }

    // Guards the parser's own recursion, so that a run of "(((" or "- - -" cannot exhaust the stack
    // before any node is made.
    struct Nest {
        explicit Nest(CsvExprParser& p) : p_(p) {
            if (++p_.nest_ > CsvExpr::kMaxDepth) Lexer::fail(p_.tok_.at, "expression nested too deeply");
        }
        ~Nest() { --p_.nest_; }
        CsvExprParser& p_;
    };

    int depthOf(int node) const { return node < 0 ? 0 : nodes_[static_cast<size_t>(node)].depth; }

    // Adds a node; a table or a call takes the items pending from `itemsFrom` on as its own.
    int add(Node n, size_t itemsFrom = SIZE_MAX) {
        static_assert(std::is_trivially_copyable_v<Node>);
        int depth = std::max(depthOf(n.a), depthOf(n.b));
        if (itemsFrom != SIZE_MAX) {
            for (size_t i = itemsFrom; i < pending_.size(); ++i)
                depth = std::max({depth, depthOf(pending_[i].first), depthOf(pending_[i].second)});
            n.first = static_cast<uint32_t>(items_.size());
            n.count = static_cast<uint32_t>(pending_.size() - itemsFrom);
            items_.insert(items_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(itemsFrom), pending_.end());
            pending_.resize(itemsFrom);
        }
        n.depth = depth + 1;
        if (n.depth > CsvExpr::kMaxDepth) Lexer::fail(tok_.at, "expression nested too deeply");
        nodes_.push_back(n);
        return static_cast<int>(nodes_.size() - 1);
    }

    int binary(Op op, int a, int b) {
        Node n;
        n.op = op, n.a = a, n.b = b;
        return add(std::move(n));
    }

    int constant(Value v) {
        Node n;
        n.first = static_cast<uint32_t>(values_.size());
        int node = add(n);
        values_.push_back(std::move(v));
        return node;
    }

    int expression() {
        Nest nest(*this);
        return binaryFrom(0);
    }

    // The binary operator of a token and its level, from the loosest (0) to the tightest (4); -1
    // for a token that is none.
    static int binaryLevel(Tok kind, Op& op) {
        static constexpr struct {
            Tok tok;
            Op op;
            int level;
        } kBinary[] = {
            {Tok::Or, Op::Or, 0},     {Tok::And, Op::And, 1},  {Tok::Eq, Op::Eq, 2},        {Tok::Ne, Op::Ne, 2},
            {Tok::Lt, Op::Lt, 2},     {Tok::Le, Op::Le, 2},    {Tok::Gt, Op::Gt, 2},        {Tok::Ge, Op::Ge, 2},
            {Tok::Plus, Op::Add, 3},  {Tok::Minus, Op::Sub, 3}, {Tok::Star, Op::Mul, 4},   {Tok::Slash, Op::Div, 4},
            {Tok::Percent, Op::Mod, 4},
        };
        for (const auto& b : kBinary) {
            if (b.tok != kind) continue;
            op = b.op;
            return b.level;
        }
        return -1;
    }

    // Binary operators of level `least` and tighter; each level is left-associative.
    int binaryFrom(int least) {
        int left = unary();
        for (;;) {
            Op op = Op::Const;
            int level = binaryLevel(tok_.kind, op);
            if (level < least) return left;
            advance();
            left = binary(op, left, binaryFrom(level + 1));
        }
    }

    int unary() {
        if (tok_.kind == Tok::Minus || tok_.kind == Tok::Not) {
            Nest nest(*this);
            Op op = tok_.kind == Tok::Minus ? Op::Neg : Op::Not;
            advance();
            return binary(op, unary(), -1);
        }
        return postfix(primary());
    }

    int postfix(int node) {
        for (;;) {
            if (tok_.kind == Tok::Dot) {
                advance();
                if (tok_.kind != Tok::Name) Lexer::fail(tok_.at, "expected a field name after '.'");
                int key = constant(Value(tok_.text));
                advance();
                node = binary(Op::Index, node, key);
            } else if (tok_.kind == Tok::LBracket) {
                advance();
                int key = keyExpression();
                expect(Tok::RBracket, "']'");
                node = binary(Op::Index, node, key);
            } else if (tok_.kind == Tok::LParen) {
                advance();
                size_t from = pending_.size();
                if (tok_.kind != Tok::RParen) {
                    pending_.emplace_back(-1, expression());
                    while (tok_.kind == Tok::Comma) {
                        advance();
                        pending_.emplace_back(-1, expression());
                    }
                }
                expect(Tok::RParen, "')'");
                Node call;
                call.op = Op::Call;
                call.a = node;
                node = add(std::move(call), from);
            } else {
                return node;
            }
        }
    }

    // A key is taken as written: the quote rule changes values only.
    int keyExpression() {
        bool saved = quoteRule_;
        quoteRule_ = false;
        int key = expression();
        quoteRule_ = saved;
        return key;
    }

    // A literal's value is made before the next token is read: a text literal's content may stand
    // in the lexer's buffer.
    int literal(Value v) {
        advance();
        return constant(std::move(v));
    }

    int primary() {
        switch (tok_.kind) {
            case Tok::Number:
                numbers_.emplace_back(static_cast<uint32_t>(tok_.at), static_cast<uint32_t>(values_.size()));
                return literal(tok_.numberValue());
            case Tok::Text: return literal(quoteRule_ ? Value(csvQuoteRule(tok_.text)) : Value(tok_.text));
            case Tok::True: return literal(Value(true));
            case Tok::False: return literal(Value(false));
            case Tok::Nil: return literal(Value());
            case Tok::Name: {
                // A name views the source itself, so it outlives the next token.
                Token name = tok_;
                advance();
                return nameNode(name);
            }
            case Tok::LParen: {
                advance();
                int inner = expression();
                expect(Tok::RParen, "')'");
                return inner;
            }
            case Tok::LBrace: {
                advance();
                int table = tableFields(Tok::RBrace);
                expect(Tok::RBrace, "'}'");
                return table;
            }
            default: Lexer::fail(tok_.at, "unexpected " + describe(tok_));
        }
    }

    int nameNode(const Token& t) {
        static const char* const argNames[] = {"a", "b", "c"};
        for (int i = 0; i < arity_; ++i) {
            if (t.text == argNames[i]) {
                Node n;
                n.op = Op::Arg;
                n.first = static_cast<uint32_t>(i);
                return add(n);
            }
        }
        std::string name(t.text);
        if (!CsvGlobals::has(name)) Lexer::fail(t.at, "unknown name '" + name + "'");
        Node n;
        n.op = Op::Global;
        n.first = static_cast<uint32_t>(values_.size());
        int node = add(n);
        values_.emplace_back(std::move(name));
        return node;
    }

    // Fields up to `close` (not taken): positional values, name = value and [key] = value, separated
    // by commas or semicolons, with an optional separator at the end.
    int tableFields(Tok close) {
        size_t from = pending_.size();
        while (tok_.kind != close) {
            if (tok_.kind == Tok::LBracket) {
                advance();
                int key = keyExpression();
                expect(Tok::RBracket, "']'");
                expect(Tok::Assign, "'='");
                int value = expression();
                pending_.emplace_back(key, value);
            } else if (tok_.kind == Tok::Name && isAssignNext()) {
                int key = constant(Value(tok_.text));
                advance();
                advance();
                int value = expression();
                pending_.emplace_back(key, value);
            } else {
                pending_.emplace_back(-1, expression());
            }
            if (tok_.kind != Tok::Comma && tok_.kind != Tok::Semicolon) break;
            advance();
        }
        Node table;
        table.op = Op::Table;
        return add(std::move(table), from);
    }

    bool isAssignNext() {
        size_t saved = lex_.pos();
        Token after = lex_.next();
        lex_.rewind(saved);
        return after.kind == Tok::Assign;
    }

    Lexer lex_;
    Token tok_;
    int arity_;
    bool quoteRule_;
    int nest_ = 0;
    std::vector<Node>& nodes_;
    std::vector<Value>& values_;
    std::vector<Item>& items_;
    std::vector<Item>& pending_;
    std::vector<std::pair<uint32_t, uint32_t>>& numbers_;
};

// ---- evaluation ----

namespace {

struct EvalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Expression functions may be handed to one another (or to themselves) as arguments. That bounds how
// deep such calls go and how many evaluations one outermost call may set off, so that "a(a) + a(a)"
// handed itself ends instead of doubling its work at every level.
constexpr int kMaxEvaluations = 10000;
int g_activeCalls = 0;
int g_evaluations = 0;

struct ActiveCall {
    ActiveCall() {
        if (g_activeCalls == 0) g_evaluations = 0;
        if (g_activeCalls >= CsvExpr::kMaxDepth) throw EvalError("expression calls nested too deeply");
        if (++g_evaluations > kMaxEvaluations) throw EvalError("expression calls too many functions");
        ++g_activeCalls;
    }
    ~ActiveCall() { --g_activeCalls; }
};


Value arithmetic(Op op, const Value& x, const Value& y) {
    if (!x.isNumber() || !y.isNumber())
        throw EvalError(std::string("arithmetic on a ") + (x.isNumber() ? y : x).typeName() + " value");
    if (x.isInteger() && y.isInteger() && op != Op::Div) {
        // An integer result that would overflow is computed as a real instead (below).
        int64_t a = x.toInteger(), b = y.toInteger(), r = 0;
        switch (op) {
            case Op::Add:
                if (!__builtin_add_overflow(a, b, &r)) return Value(r);
                break;
            case Op::Sub:
                if (!__builtin_sub_overflow(a, b, &r)) return Value(r);
                break;
            case Op::Mul:
                if (!__builtin_mul_overflow(a, b, &r)) return Value(r);
                break;
            case Op::Mod:
                if (b == 0) throw EvalError("integer modulo by zero");
                if (b == -1) return Value(0);
                r = a % b;
                if (r != 0 && ((r < 0) != (b < 0))) r += b;
                return Value(r);
            default: break;
        }
    }
    double a = x.toNumber(), b = y.toNumber();
    switch (op) {
        case Op::Add: return Value(a + b);
        case Op::Sub: return Value(a - b);
        case Op::Mul: return Value(a * b);
        case Op::Div: return Value(a / b);
        case Op::Mod: {
            double r = std::fmod(a, b);
            if (r != 0 && ((r < 0) != (b < 0))) r += b;
            return Value(r);
        }
        default: return Value();
    }
}

bool less(const Value& x, const Value& y, bool orEqual) {
    if (x.isNumber() && y.isNumber()) {
        if (x.isInteger() && y.isInteger())
            return orEqual ? x.toInteger() <= y.toInteger() : x.toInteger() < y.toInteger();
        return orEqual ? x.toNumber() <= y.toNumber() : x.toNumber() < y.toNumber();
    }
    if (x.isText() && y.isText()) return orEqual ? x.text() <= y.text() : x.text() < y.text();
    throw EvalError(std::string("comparison of a ") + x.typeName() + " with a " + y.typeName() + " value");
}

}  // namespace

namespace {

// The values of a table literal or the arguments of a call as they are worked out: up to N of them
// on the stack, made in place one by one, so that places not used cost nothing.
template <size_t N>
class Gathered {
public:
    explicit Gathered(size_t count)
        : values_(count > N ? static_cast<Value*>(::operator new(count * sizeof(Value))) : reinterpret_cast<Value*>(few_)) {}
    ~Gathered() {
        std::destroy_n(values_, count_);
        if (values_ != reinterpret_cast<Value*>(few_)) ::operator delete(values_);
    }
    Gathered(const Gathered&) = delete;
    Gathered& operator=(const Gathered&) = delete;

    // At most as many as the count made for.
    void add(Value value) { ::new (static_cast<void*>(values_ + count_++)) Value(std::move(value)); }
    std::span<Value> span() { return std::span<Value>(values_, count_); }

private:
    alignas(Value) unsigned char few_[N * sizeof(Value)];
    Value* values_;
    size_t count_ = 0;
};

}  // namespace

class CsvExprEvaluator {
public:
    CsvExprEvaluator(const CsvExpr& expr, std::span<const Value> args)
        : expr_(expr), nodes_(expr.nodes_), args_(args) {}

    Value eval(int index) const {
        const CsvExpr::Node& n = nodes_[static_cast<size_t>(index)];
        switch (n.op) {
            case Op::Const: return expr_.values_[n.first];
            case Op::Arg: return n.first < args_.size() ? args_[n.first] : Value();
            case Op::Global: return CsvGlobals::get(expr_.values_[n.first].text());
            case Op::Table: return table(n);
            case Op::Not: return Value(!eval(n.a).truthy());
            case Op::Neg: {
                Value v = eval(n.a);
                if (v.isInteger() && v.toInteger() != std::numeric_limits<int64_t>::min()) return Value(-v.toInteger());
                if (v.isNumber()) return Value(-v.toNumber());
                throw EvalError(std::string("arithmetic on a ") + v.typeName() + " value");
            }
            case Op::Add:
            case Op::Sub:
            case Op::Mul:
            case Op::Div:
            case Op::Mod: return arithmetic(n.op, eval(n.a), eval(n.b));
            case Op::Eq: return Value(eval(n.a) == eval(n.b));
            case Op::Ne: return Value(eval(n.a) != eval(n.b));
            case Op::Lt: return Value(less(eval(n.a), eval(n.b), false));
            case Op::Le: return Value(less(eval(n.a), eval(n.b), true));
            case Op::Gt: return Value(less(eval(n.b), eval(n.a), false));
            case Op::Ge: return Value(less(eval(n.b), eval(n.a), true));
            case Op::And: {
                Value left = eval(n.a);
                return left.truthy() ? eval(n.b) : left;
            }
            case Op::Or: {
                Value left = eval(n.a);
                return left.truthy() ? left : eval(n.b);
            }
            case Op::Index: {
                Value object = eval(n.a);
                return object.isTable() ? object.get(eval(n.b)) : Value();
            }
            case Op::Call: return call(n);
        }
        return Value();
    }

private:
    Value table(const CsvExpr::Node& n) const {
        auto items = this->items(n);
        if (n.shape < 0) return fieldByField(items);
        CsvExpr::Shape& shape = expr_.shapes_[static_cast<size_t>(n.shape)];
        if (shape.keys) {
            // The values in their order, the keys taken from the shape.
            Gathered<8> values(items.size());
            for (const auto& item : items) values.add(eval(item.second));
            auto t = Table::make();
            t->setLike(*shape.keys, values.span());
            return Value(std::move(t));
        }
        Value t = fieldByField(items);
        // A table made a second time keeps its keys for the evaluations after; one with a nil value
        // holds fewer keys than the literal has fields and cannot serve.
        if (shape.evaluated && t.tablePtr()->size() == items.size()) {
            auto keys = std::make_shared<Table>();
            keys->setLike(*t.tablePtr(), std::vector<Value>(items.size(), Value(true)));
            shape.keys = std::move(keys);
        }
        shape.evaluated = true;
        return t;
    }

    Value fieldByField(std::span<const std::pair<int, int>> items) const {
        Value t = Value::table();
        t.tablePtr()->reserve(items.size());
        int64_t position = 1;
        for (const auto& [k, v] : items) {
            if (k < 0) {
                t.set(Value(position++), eval(v));
                continue;
            }
            Value key = eval(k);
            if (key.isNil()) throw EvalError("table key is nil");
            if (key.isReal() && std::isnan(key.toNumber())) throw EvalError("table key is nan");
            t.set(key, eval(v));
        }
        return t;
    }

    Value call(const CsvExpr::Node& n) const {
        Value callee = eval(n.a);
        if (!callee.isFunction()) throw EvalError(std::string("attempt to call a ") + callee.typeName() + " value");
        auto items = this->items(n);
        Gathered<4> args(items.size());
        for (const auto& item : items) args.add(eval(item.second));
        try {
            return callee.call(args.span());
        } catch (const EvalError&) {
            throw;
        } catch (const std::exception& e) {
            throw EvalError(e.what());
        }
    }

    std::span<const std::pair<int, int>> items(const CsvExpr::Node& n) const {
        return std::span<const std::pair<int, int>>(expr_.items_).subspan(n.first, n.count);
    }

    const CsvExpr& expr_;
    const CsvExpr::Parts<CsvExpr::Node>& nodes_;
    std::span<const Value> args_;
};

// A node whose operands are constants and whose evaluation cannot fail is the constant it gives:
// evaluating it again for every cell would give the same. A node whose evaluation fails is kept, so
// that the failure comes where it always did, at evaluation.
void CsvExpr::fold(bool shapesSet) {
    auto isConst = [&](int node) { return node < 0 || nodes_[static_cast<size_t>(node)].op == Op::Const; };
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node& n = nodes_[i];
        if (n.op == Op::Table) {
            if (!shapesSet) prepareShape(n);
            continue;
        }
        bool pure = n.op == Op::Not || n.op == Op::Neg || (n.op >= Op::Add && n.op <= Op::Or);
        if (!pure || !isConst(n.a) || !isConst(n.b)) continue;
        try {
            Value folded = CsvExprEvaluator(*this, {}).eval(static_cast<int>(i));
            // Every node is the operand of one node alone: the value takes its first operand's place.
            n.op = Op::Const;
            n.first = nodes_[static_cast<size_t>(n.a)].first;
            values_[n.first] = std::move(folded);
        } catch (const std::exception&) {
        }
    }
}

// Whether a table's keys are all constant, none nil or NaN, and no two of them alike (positions
// count as the keys 1, 2, ...). A literal with more named keys than this is left as it is.
void CsvExpr::prepareShape(Node& n) {
    constexpr size_t kMaxNamed = 32;
    const Value* named[kMaxNamed];
    size_t namedCount = 0;
    int64_t positions = 0;
    for (uint32_t i = 0; i < n.count; ++i)
        if (items_[n.first + i].first < 0) ++positions;
    for (uint32_t i = 0; i < n.count; ++i) {
        int k = items_[n.first + i].first;
        if (k < 0) continue;
        const Node& key = nodes_[static_cast<size_t>(k)];
        if (key.op != Op::Const || namedCount == kMaxNamed) return;
        const Value& v = values_[key.first];
        if (v.isNil()) return;
        if (v.isReal() && std::isnan(v.toNumber())) return;
        if (v.isNumber() && v == Value(std::floor(v.toNumber())) && v.toNumber() >= 1 &&
            v.toNumber() <= static_cast<double>(positions))
            return;
        for (size_t j = 0; j < namedCount; ++j)
            if (*named[j] == v) return;
        named[namedCount++] = &v;
    }
    n.shape = static_cast<int>(shapes_.size());
    shapes_.push_back(Shape{sharedShape(n), false});
}

namespace {

// Shapes of tables whose keys are positions and names, by their keys: every literal with the same
// keys, in whatever expression, shares one, so that even an expression evaluated only once makes
// its tables without storing their keys anew.
constexpr size_t kMaxSharedShapes = 1024;

std::unordered_map<std::string, std::shared_ptr<const Table>>& sharedShapes() {
    static std::unordered_map<std::string, std::shared_ptr<const Table>> shapes;
    return shapes;
}

}  // namespace

// The shared shape for a table of fixed keys, or null when its keys are not all positions and
// names or the store is full (the table then keeps a shape of its own once evaluated twice).
std::shared_ptr<const Table> CsvExpr::sharedShape(const Node& n) const {
    // The keys as a text: a 'p' for a position, a 't', the length and the text for a name.
    static std::string keys;
    keys.clear();
    for (uint32_t i = 0; i < n.count; ++i) {
        int k = items_[n.first + i].first;
        if (k < 0) {
            keys += 'p';
            continue;
        }
        const Value& key = values_[nodes_[static_cast<size_t>(k)].first];
        if (!key.isText()) return nullptr;
        auto size = static_cast<uint32_t>(key.text().size());
        keys += 't';
        keys.append(reinterpret_cast<const char*>(&size), sizeof size);
        keys += key.text();
    }
    auto& shapes = sharedShapes();
    auto found = shapes.find(keys);
    if (found != shapes.end()) return found->second;
    if (shapes.size() >= kMaxSharedShapes) return nullptr;
    auto shape = std::make_shared<Table>();
    shape->reserve(n.count);
    int64_t position = 1;
    for (uint32_t i = 0; i < n.count; ++i) {
        int k = items_[n.first + i].first;
        shape->set(k < 0 ? Value(position++) : values_[nodes_[static_cast<size_t>(k)].first], Value(true));
    }
    shapes.emplace(keys, shape);
    return shape;
}

std::shared_ptr<const CsvExpr> CsvExpr::compile(std::string_view text, Form form, int arity, bool quoteRule,
                                                std::string& error) {
    auto expr = std::make_shared<CsvExpr>();
    if (!expr->recompile(text, form, arity, quoteRule, error)) return nullptr;
    return expr;
}

namespace {

CsvExprParser::Scratch& parseScratch() {
    static CsvExprParser::Scratch scratch;
    return scratch;
}

}  // namespace

bool CsvExpr::recompile(std::string_view text, Form form, int arity, bool quoteRule, std::string& error) {
    CsvExprParser::Scratch& scratch = parseScratch();
    scratch.clear();
    int root = -1;
    try {
        root = CsvExprParser(text, std::max(0, std::min(arity, 3)), quoteRule, scratch).parse(form);
    } catch (const ParseError& e) {
        error = e.what();
        take({}, {}, {}, -1, 0);
        return false;
    }
    take(scratch.nodes, scratch.items, scratch.values, root, arity);
    fold();
    return true;
}

// A new expression gets vectors of the exact size; a reused one keeps the room it has.
void CsvExpr::take(std::span<const Node> nodes, std::span<const std::pair<int, int>> items,
                   std::span<const Value> values, int root, int arity) {
    nodes_.assign(nodes.begin(), nodes.end());
    items_.assign(items.begin(), items.end());
    values_.assign(values.begin(), values.end());
    shapes_.clear();
    root_ = root;
    arity_ = std::max(0, std::min(arity, 3));
}

// ---- molds ----

namespace {

// The bytes the mold scan tells apart: those that start a name, digits, and the bytes that start a
// text literal or may start a number; every other byte is passed over.
enum ScanClass : uint8_t { kPlainByte = 0, kNameByte = 1, kDigitByte = 2, kQuoteByte = 4, kDotByte = 8, kMarkByte = 16 };

constexpr std::array<uint8_t, 256> kScanClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (int b = 'a'; b <= 'z'; ++b) classes[static_cast<size_t>(b)] = kNameByte;
    for (int b = 'A'; b <= 'Z'; ++b) classes[static_cast<size_t>(b)] = kNameByte;
    classes['_'] = kNameByte;
    for (int b = '0'; b <= '9'; ++b) classes[static_cast<size_t>(b)] = kDigitByte;
    classes['"'] = kQuoteByte;
    classes['.'] = kDotByte;
    classes[1] = kMarkByte;
    return classes;
}();

uint8_t scanClass(char c) { return kScanClasses[static_cast<unsigned char>(c)]; }

// The text of an expression with each number literal that is a plain run of decimal digits (one
// that fits 64 bits) replaced by the byte 1, and those numbers' places and values: two texts of the
// same key differ in such numbers alone. The text is scanned as the lexer reads it, so a digit in a
// name or a text literal, or a number of any other form, stays in the key as written. False when
// the text has something the lexer refuses (an unfinished text, a malformed number): it is then
// compiled as it stands, which reports the fault.
bool moldKey(std::string_view src, std::string& key, std::vector<std::pair<uint32_t, int64_t>>& numbers) {
    numbers.clear();
    // Each number taken out becomes one byte, so the key is never longer than the text.
    key.resize(src.size());
    char* out = key.data();
    const char* text = src.data();
    const size_t size = src.size();
    size_t i = 0;
    size_t copied = 0;  // the text before this is in the key
    auto copyUpTo = [&](size_t end) {
        std::memcpy(out, text + copied, end - copied);
        out += end - copied;
    };
    while (i < size) {
        const uint8_t c = scanClass(text[i]);
        if (c == kPlainByte) {
            ++i;
            continue;
        }
        if (c == kNameByte) {
            do ++i;
            while (i < size && (scanClass(text[i]) & (kNameByte | kDigitByte)));
            continue;
        }
        if (c == kQuoteByte) {
            ++i;
            for (;;) {
                if (i >= size) return false;
                if (text[i] == '\\') {
                    if (i + 1 >= size) return false;
                    i += 2;
                    continue;
                }
                if (text[i++] == '"') break;
            }
            continue;
        }
        if (c == kMarkByte) return false;  // the lexer refuses it, and a key must not read as holding a number there
        if (c == kDotByte && !(i + 1 < size && isDigit(text[i + 1]))) {
            ++i;
            continue;
        }
        // A number: the same span the lexer takes for one. A run of digits is read as the lexer
        // reads it, as an integer when it fits.
        const size_t start = i;
        bool plain = true;
        int64_t value = 0;
        if (text[i] == '0' && i + 1 < size && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            plain = false;
            i += 2;
            while (i < size && std::isxdigit(static_cast<unsigned char>(text[i]))) ++i;
        } else {
            // Up to 18 digits always fit; a longer run is read again with its overflow checked.
            uint64_t whole = 0;
            for (; i < size && isDigit(text[i]); ++i) whole = whole * 10 + static_cast<uint64_t>(text[i] - '0');
            value = static_cast<int64_t>(whole);
            if (i - start > 18) {
                value = 0;
                for (size_t d = start; plain && d < i; ++d)
                    plain = !__builtin_mul_overflow(value, 10, &value) && !__builtin_add_overflow(value, text[d] - '0', &value);
            }
            if (i < size && text[i] == '.') {
                plain = false;
                ++i;
                while (i < size && isDigit(text[i])) ++i;
            }
            if (i < size && (text[i] == 'e' || text[i] == 'E')) {
                plain = false;
                ++i;
                if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
                while (i < size && isDigit(text[i])) ++i;
            }
        }
        if (i < size && (scanClass(text[i]) & (kNameByte | kDigitByte | kDotByte))) return false;
        if (plain) {
            copyUpTo(start);
            *out++ = '\x01';
            copied = i;
            numbers.emplace_back(static_cast<uint32_t>(start), value);
        }
    }
    copyUpTo(size);
    key.resize(static_cast<size_t>(out - key.data()));
    return true;
}

}  // namespace

CsvExprMolds::CsvExprMolds() = default;
CsvExprMolds::~CsvExprMolds() = default;

bool CsvExprMolds::moldOf(std::string_view text, CsvExpr::Form form, int arity, bool quoteRule, Mold*& mold) {
    mold = nullptr;
    if (text.size() > kMaxText || !moldKey(text, key_, numbers_) || numbers_.empty()) return false;
    key_ += static_cast<char>('0' + (form == CsvExpr::Form::TableBody ? 0 : 1));
    key_ += static_cast<char>('0' + arity);
    key_ += quoteRule ? 'q' : '-';
    auto found = molds_.find(key_);
    if (found != molds_.end()) mold = &found->second;
    return true;
}

void CsvExprMolds::fill(CsvExpr& expr, const Mold& mold, int arity) {
    expr.take(mold.nodes, mold.items, mold.values, mold.root, arity);
    for (size_t i = 0; i < mold.slots.size(); ++i) expr.values_[mold.slots[i]] = Value(numbers_[i].second);
    if (mold.shapesFixed) {
        expr.shapes_.assign(mold.shapes.begin(), mold.shapes.end());
        for (const auto& [node, shape] : mold.tableShapes) expr.nodes_[node].shape = shape;
    }
}

bool CsvExprMolds::compile(CsvExpr& expr, std::string_view text, CsvExpr::Form form, int arity, bool quoteRule,
                           std::string& error) {
    arity = std::max(0, std::min(arity, 3));
    Mold* mold = nullptr;
    if (!moldOf(text, form, arity, quoteRule, mold)) return expr.recompile(text, form, arity, quoteRule, error);
    if (mold) {
        // The numbers go in before the operations on constants are worked out.
        fill(expr, *mold, arity);
        expr.fold(mold->shapesFixed);
        return true;
    }
    return compileNew(expr, text, form, arity, quoteRule, error);
}

bool CsvExprMolds::compileNew(CsvExpr& expr, std::string_view text, CsvExpr::Form form, int arity, bool quoteRule,
                              std::string& error) {
    if (!expr.recompile(text, form, arity, quoteRule, error)) return false;
    // The parse is still in the parser's scratch.
    const CsvExprParser::Scratch& scratch = parseScratch();
    if (molds_.size() < kMaxMolds && seenBefore())
        keep(expr, scratch.nodes, scratch.items, scratch.values, scratch.numbers);
    return true;
}

const CsvExpr* CsvExprMolds::once(CsvExpr& scratch, std::string_view text, CsvExpr::Form form, bool quoteRule,
                                  std::string& error) {
    Mold* mold = nullptr;
    bool molded = moldOf(text, form, 0, quoteRule, mold);
    if (mold && mold->shapesFixed) {
        if (!mold->readyMade) {
            fill(mold->ready, *mold, 0);
            mold->readyMade = true;
        } else {
            for (size_t i = 0; i < mold->slots.size(); ++i)
                mold->ready.values_[mold->slots[i]] = Value(numbers_[i].second);
        }
        return &mold->ready;
    }
    if (mold) {
        fill(scratch, *mold, 0);
        scratch.fold(false);
        return &scratch;
    }
    bool compiled = molded ? compileNew(scratch, text, form, 0, quoteRule, error)
                           : scratch.recompile(text, form, 0, quoteRule, error);
    return compiled ? &scratch : nullptr;
}

// Whether the key was seen before, as far as a table of the last keys' hashes tells: a key whose
// slot another took since counts as new, which only delays its mold.
bool CsvExprMolds::seenBefore() {
    if (seen_.empty()) seen_.assign(kSeenSlots, 0);
    size_t hash = std::hash<std::string>()(key_) | 1;
    size_t& slot = seen_[(hash ^ (hash >> 17)) % kSeenSlots];
    if (slot == hash) return true;
    slot = hash;
    return false;
}

void CsvExprMolds::keep(const CsvExpr& compiled, std::span<const CsvExpr::Node> nodes,
                        std::span<const std::pair<int, int>> items, std::span<const Value> values,
                        std::span<const std::pair<uint32_t, uint32_t>> literals) {
    Mold mold;
    mold.slots.reserve(numbers_.size());
    size_t at = 0;
    for (const auto& number : numbers_) {
        while (at < literals.size() && literals[at].first < number.first) ++at;
        if (at == literals.size() || literals[at].first != number.first) return;
        mold.slots.push_back(literals[at].second);
    }
    mold.nodes.assign(nodes.begin(), nodes.end());
    mold.items.assign(items.begin(), items.end());
    mold.values.assign(values.begin(), values.end());
    mold.root = compiled.root_;
    // A key that is an expression may fold from the numbers too.
    mold.shapesFixed = true;
    for (const CsvExpr::Node& n : nodes) {
        if (n.op != Op::Table) continue;
        for (uint32_t i = 0; i < n.count; ++i) {
            int k = items[n.first + i].first;
            if (k < 0) continue;
            const CsvExpr::Node& key = nodes[static_cast<size_t>(k)];
            bool fromNumber = std::find(mold.slots.begin(), mold.slots.end(), key.first) != mold.slots.end();
            if (key.op != Op::Const || fromNumber) mold.shapesFixed = false;
        }
    }
    if (mold.shapesFixed) {
        for (size_t i = 0; i < compiled.nodes_.size(); ++i)
            if (compiled.nodes_[i].op == Op::Table && compiled.nodes_[i].shape >= 0)
                mold.tableShapes.emplace_back(static_cast<uint32_t>(i), compiled.nodes_[i].shape);
        for (const CsvExpr::Shape& shape : compiled.shapes_) mold.shapes.push_back(CsvExpr::Shape{shape.keys, false});
    }
    molds_.emplace(key_, std::move(mold));
}

bool CsvExpr::evaluate(std::span<const Value> args, Value& out, std::string& error) const {
    try {
        ActiveCall active;
        out = root_ < 0 ? Value() : CsvExprEvaluator(*this, args).eval(root_);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        out = Value();
        return false;
    }
}

namespace {

Value callCell(const CsvExpr& expr, const std::string& source, int line, std::span<const Value> args) {
    Value result;
    std::string error;
    if (!expr.evaluate(args, result, error)) Log::Error("CsvExpr.call %s line %d: %s", source, line, error);
    return result;
}

}  // namespace

Value CsvExpr::makeFunction(std::shared_ptr<const CsvExpr> expr, std::string source, int line) {
    return makeFunction(std::move(expr), std::make_shared<const std::string>(std::move(source)), line);
}

Value CsvExpr::makeFunction(std::shared_ptr<const CsvExpr> expr, std::shared_ptr<const std::string> source,
                            int line) {
    return Value::function([expr = std::move(expr), source = std::move(source), line](std::span<const Value> args) {
        return callCell(*expr, *source, line, args);
    });
}

Value CsvExpr::makeFunction(CsvExpr&& expr, std::shared_ptr<const std::string> source, int line) {
    return Value::function([expr = std::move(expr), source = std::move(source), line](std::span<const Value> args) {
        return callCell(expr, *source, line, args);
    });
}

}  // namespace rpg
