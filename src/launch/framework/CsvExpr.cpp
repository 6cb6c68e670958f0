#include "launch/framework/CsvExpr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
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

struct CsvExpr::Node {
    Op op = Op::Const;
    int a = -1, b = -1;  // operands; for Index the object and the key, for Call the callee
    int depth = 1;
    Value value;         // Const: the value; Arg: its position; Global: its name
    // Table: (key node or -1 for the next position, value node); Call: (-1, argument node).
    std::vector<std::pair<int, int>> items;
};

CsvExpr::CsvExpr() = default;
CsvExpr::~CsvExpr() = default;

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
    std::string text;  // a name, or a text literal's content
    Value number;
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
        auto n = parseNumber(src_.substr(start, pos_ - start));
        if (!n) fail(start, "malformed number");
        t.kind = Tok::Number;
        t.number = n->isInteger ? Value(n->integer) : Value(n->real);
        return t;
    }

    Token name(Token& t) {
        size_t start = pos_;
        while (pos_ < src_.size() && isNameChar(src_[pos_])) ++pos_;
        t.text = std::string(src_.substr(start, pos_ - start));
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
        for (;;) {
            if (pos_ >= src_.size()) fail(start, "unfinished text");
            char c = src_[pos_++];
            if (c == '"') break;
            if (c != '\\') {
                t.text += c;
                continue;
            }
            if (pos_ >= src_.size()) fail(start, "unfinished text");
            char e = src_[pos_++];
            switch (e) {
                case '\\': t.text += '\\'; break;
                case '"': t.text += '"'; break;
                case 'n': t.text += '\n'; break;
                case 't': t.text += '\t'; break;
                case 'r': t.text += '\r'; break;
                default: fail(pos_ - 2, std::string("unknown escape '\\") + e + "'");
            }
        }
        t.kind = Tok::Text;
        return t;
    }

    std::string_view src_;
    size_t pos_ = 0;
};

}  // namespace

class CsvExprParser {
public:
    CsvExprParser(std::string_view src, int arity, bool quoteRule, CsvExpr& out)
        : lex_(src), arity_(arity), quoteRule_(quoteRule), out_(out) {
        advance();
    }

    void parse(CsvExpr::Form form) {
        if (form == CsvExpr::Form::TableBody) {
            out_.root_ = tableFields(Tok::End);
        } else if (tok_.kind != Tok::End) {
            out_.root_ = expression();
        }
        if (tok_.kind != Tok::End) Lexer::fail(tok_.at, "unexpected " + describe(tok_));
    }

private:
    using Node = CsvExpr::Node;

    void advance() { tok_ = lex_.next(); }

    void expect(Tok kind, const char* what) {
        if (tok_.kind != kind) Lexer::fail(tok_.at, std::string("expected ") + what + " but found " + describe(tok_));
        advance();
    }

    static std::string describe(const Token& t) {
        switch (t.kind) {
            case Tok::End: return "the end";
            case Tok::Number: return "number " + t.number.toString();
            case Tok::Text: return "text";
            case Tok::Name: return "'" + t.text + "'";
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

    int add(Node n) {
        int depth = 0;
        for (int child : {n.a, n.b})
            if (child >= 0) depth = std::max(depth, out_.nodes_[static_cast<size_t>(child)].depth);
        for (const auto& [k, v] : n.items) {
            if (k >= 0) depth = std::max(depth, out_.nodes_[static_cast<size_t>(k)].depth);
            depth = std::max(depth, out_.nodes_[static_cast<size_t>(v)].depth);
        }
        n.depth = depth + 1;
        if (n.depth > CsvExpr::kMaxDepth) Lexer::fail(tok_.at, "expression nested too deeply");
        out_.nodes_.push_back(std::move(n));
        return static_cast<int>(out_.nodes_.size() - 1);
    }

    int binary(Op op, int a, int b) {
        Node n;
        n.op = op, n.a = a, n.b = b;
        return add(std::move(n));
    }

    int constant(Value v) {
        Node n;
        n.value = std::move(v);
        return add(std::move(n));
    }

    int expression() {
        Nest nest(*this);
        return level(0);
    }

    // Binary operators, from the loosest level to the tightest; each level is left-associative.
    int level(size_t i) {
        static const std::vector<std::vector<std::pair<Tok, Op>>> levels = {
            {{Tok::Or, Op::Or}},
            {{Tok::And, Op::And}},
            {{Tok::Eq, Op::Eq}, {Tok::Ne, Op::Ne}, {Tok::Lt, Op::Lt}, {Tok::Le, Op::Le}, {Tok::Gt, Op::Gt},
             {Tok::Ge, Op::Ge}},
            {{Tok::Plus, Op::Add}, {Tok::Minus, Op::Sub}},
            {{Tok::Star, Op::Mul}, {Tok::Slash, Op::Div}, {Tok::Percent, Op::Mod}},
        };
        if (i == levels.size()) return unary();
        int left = level(i + 1);
        for (;;) {
            const Op* op = nullptr;
            for (const auto& [tok, o] : levels[i])
                if (tok_.kind == tok) op = &o;
            if (!op) return left;
            Op chosen = *op;
            advance();
            left = binary(chosen, left, level(i + 1));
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
                Node call;
                call.op = Op::Call;
                call.a = node;
                if (tok_.kind != Tok::RParen) {
                    call.items.emplace_back(-1, expression());
                    while (tok_.kind == Tok::Comma) {
                        advance();
                        call.items.emplace_back(-1, expression());
                    }
                }
                expect(Tok::RParen, "')'");
                node = add(std::move(call));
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

    int primary() {
        Token t = std::move(tok_);
        switch (t.kind) {
            case Tok::Number: advance(); return constant(t.number);
            case Tok::Text: advance(); return constant(Value(quoteRule_ ? csvQuoteRule(t.text) : t.text));
            case Tok::True: advance(); return constant(Value(true));
            case Tok::False: advance(); return constant(Value(false));
            case Tok::Nil: advance(); return constant(Value());
            case Tok::Name: advance(); return nameNode(t);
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
            default: Lexer::fail(t.at, "unexpected " + describe(t));
        }
    }

    int nameNode(const Token& t) {
        static const char* const argNames[] = {"a", "b", "c"};
        for (int i = 0; i < arity_; ++i) {
            if (t.text == argNames[i]) {
                Node n;
                n.op = Op::Arg;
                n.value = Value(i);
                return add(std::move(n));
            }
        }
        if (!CsvGlobals::has(t.text)) Lexer::fail(t.at, "unknown name '" + t.text + "'");
        Node n;
        n.op = Op::Global;
        n.value = Value(t.text);
        return add(std::move(n));
    }

    // Fields up to `close` (not taken): positional values, name = value and [key] = value, separated
    // by commas or semicolons, with an optional separator at the end.
    int tableFields(Tok close) {
        Node table;
        table.op = Op::Table;
        while (tok_.kind != close) {
            if (tok_.kind == Tok::LBracket) {
                advance();
                int key = keyExpression();
                expect(Tok::RBracket, "']'");
                expect(Tok::Assign, "'='");
                table.items.emplace_back(key, expression());
            } else if (tok_.kind == Tok::Name && isAssignNext()) {
                int key = constant(Value(tok_.text));
                advance();
                advance();
                table.items.emplace_back(key, expression());
            } else {
                table.items.emplace_back(-1, expression());
            }
            if (tok_.kind != Tok::Comma && tok_.kind != Tok::Semicolon) break;
            advance();
        }
        return add(std::move(table));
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
    CsvExpr& out_;
};

std::shared_ptr<const CsvExpr> CsvExpr::compile(std::string_view text, Form form, int arity, bool quoteRule,
                                                std::string& error) {
    auto expr = std::make_shared<CsvExpr>();
    expr->arity_ = std::max(0, std::min(arity, 3));
    try {
        CsvExprParser(text, expr->arity_, quoteRule, *expr).parse(form);
    } catch (const ParseError& e) {
        error = e.what();
        return nullptr;
    }
    return expr;
}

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

class CsvExprEvaluator {
public:
    CsvExprEvaluator(const CsvExpr& expr, std::span<const Value> args) : nodes_(expr.nodes_), args_(args) {}

    Value eval(int index) const {
        const CsvExpr::Node& n = nodes_[static_cast<size_t>(index)];
        switch (n.op) {
            case Op::Const: return n.value;
            case Op::Arg: {
                auto i = static_cast<size_t>(n.value.toInteger());
                return i < args_.size() ? args_[i] : Value();
            }
            case Op::Global: return CsvGlobals::get(n.value.text());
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
        Value t = Value::table();
        t.tablePtr()->reserve(n.items.size());
        int64_t position = 1;
        for (const auto& [k, v] : n.items) {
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
        std::vector<Value> args;
        args.reserve(n.items.size());
        for (const auto& item : n.items) args.push_back(eval(item.second));
        try {
            return callee.call(args);
        } catch (const EvalError&) {
            throw;
        } catch (const std::exception& e) {
            throw EvalError(e.what());
        }
    }

    const std::vector<CsvExpr::Node>& nodes_;
    std::span<const Value> args_;
};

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

Value CsvExpr::makeFunction(std::shared_ptr<const CsvExpr> expr, std::string source, int line) {
    return makeFunction(std::move(expr), std::make_shared<const std::string>(std::move(source)), line);
}

Value CsvExpr::makeFunction(std::shared_ptr<const CsvExpr> expr, std::shared_ptr<const std::string> source,
                            int line) {
    return Value::function([expr = std::move(expr), source = std::move(source), line](std::span<const Value> args) {
        Value result;
        std::string error;
        if (!expr->evaluate(args, result, error)) Log::Error("CsvExpr.call %s line %d: %s", *source, line, error);
        return result;
    });
}

}  // namespace rpg
