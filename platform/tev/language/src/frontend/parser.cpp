#include <orva/tev/ovtevlexer.h>
#include <orva/tev/ovtevparser.h>

#include <cctype>

using namespace OvTevAst;

namespace {

// Bounds nesting, the recursion of this parser: parentheses, operands of unary and conditional
// operators, lists, object literals, objects and property groups inside one another.
constexpr int maxDepth = 256;

// Bounds the height of an expression's tree, which the passes after the parser walk
// recursively. A left-associated chain (`a + b + c`, `a.b.c`, `a[0][1]`) is parsed in a loop
// and is not nesting, but each link adds a level to the tree.
constexpr int maxHeight = 4096;

struct SyntaxError {
    OvTevSourceLocation location;
    std::string message;
};

bool startsUpper(std::string_view name) {
    return !name.empty() && std::isupper(static_cast<unsigned char>(name[0]));
}

std::string lastSegment(const std::string& dotted) {
    const size_t dot = dotted.rfind('.');
    return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

class Parser {
public:
    Parser(std::vector<OvTevToken> tokens, std::string fileName)
        : m_tokens(std::move(tokens)), m_fileName(std::move(fileName)) {}

    Document parseDocument() {
        Document document;
        document.fileName = m_fileName;
        for (;;) {
            if (peek().isWord("import") && !peek(1).is(":")) {
                document.imports.push_back(parseImport());
            } else if (peek().isWord("pragma") && !peek(1).is(":")) {
                document.pragmas.push_back(parsePragma());
            } else {
                break;
            }
        }
        if (peek().kind == OvTevTokenKind::EndOfFile)
            fail(peek().location, "expected an object declaration, found end of file");
        document.root = parseObjectHere();
        if (peek().kind != OvTevTokenKind::EndOfFile)
            fail(peek().location,
                 "expected end of file after the root object, found " + describe(peek()));
        return document;
    }

private:
    [[noreturn]] void fail(const OvTevSourceLocation& at, std::string message) {
        throw SyntaxError{at, std::move(message)};
    }

    const OvTevToken& peek(size_t ahead = 0) const {
        const size_t i = m_pos + ahead;
        return i < m_tokens.size() ? m_tokens[i] : m_tokens.back();
    }
    OvTevToken take() {
        OvTevToken token = peek();
        if (m_pos < m_tokens.size() - 1) ++m_pos;
        return token;
    }

    static std::string describe(const OvTevToken& token) {
        switch (token.kind) {
        case OvTevTokenKind::EndOfFile:
            return "end of file";
        case OvTevTokenKind::String:
            return "a string";
        case OvTevTokenKind::Number:
            return "number '" + token.text + "'";
        case OvTevTokenKind::Identifier:
        case OvTevTokenKind::Punctuator:
            return "'" + token.text + "'";
        }
        return "?";
    }

    void expect(std::string_view punctuator) {
        if (!peek().is(punctuator))
            fail(peek().location,
                 "expected '" + std::string(punctuator) + "', found " + describe(peek()));
        take();
    }

    std::string identifier(std::string_view what) {
        if (peek().kind != OvTevTokenKind::Identifier)
            fail(peek().location, "expected " + std::string(what) + ", found " + describe(peek()));
        return take().text;
    }

    std::string qualifiedName(std::string_view what) {
        std::string name = identifier(what);
        while (peek().is(".") && peek(1).kind == OvTevTokenKind::Identifier) {
            take();
            name += '.';
            name += take().text;
        }
        return name;
    }

    struct DepthGuard {
        DepthGuard(Parser& parser, const OvTevSourceLocation& at) : parser(parser) {
            if (++parser.m_depth > maxDepth) parser.fail(at, "nesting too deep");
        }
        ~DepthGuard() { --parser.m_depth; }
        Parser& parser;
    };

    // Ends a member: a new line, ';' or the closing brace must follow.
    void endMember() {
        if (peek().is(";")) {
            take();
            return;
        }
        if (peek().is("}") || peek().newlineBefore || peek().kind == OvTevTokenKind::EndOfFile)
            return;
        fail(peek().location, "expected a new line or ';', found " + describe(peek()));
    }

    Import parseImport() {
        Import import;
        import.location = take().location;
        if (peek().kind == OvTevTokenKind::String)
            import.uri = take().text;
        else
            import.uri = qualifiedName("a module name");
        if (peek().kind == OvTevTokenKind::Number && !peek().newlineBefore)
            import.version = take().text;
        if (peek().isWord("as") && !peek().newlineBefore) {
            take();
            import.alias = identifier("a namespace name");
            if (!startsUpper(import.alias))
                fail(m_tokens[m_pos - 1].location,
                     "an import namespace must start with an upper-case letter");
        }
        endMember();
        return import;
    }

    Pragma parsePragma() {
        Pragma pragma;
        pragma.location = take().location;
        pragma.name = identifier("a pragma name");
        if (peek().is(":")) {
            take();
            pragma.value = identifier("a pragma value");
            while (peek().is(",")) {
                take();
                pragma.value += ',';
                pragma.value += identifier("a pragma value");
            }
        }
        endMember();
        return pragma;
    }

    bool atObjectStart() const {
        // Type names, possibly qualified, followed by '{'.
        size_t i = 0;
        if (peek(i).kind != OvTevTokenKind::Identifier) return false;
        std::string last = peek(i).text;
        ++i;
        while (peek(i).is(".") && peek(i + 1).kind == OvTevTokenKind::Identifier) {
            last = peek(i + 1).text;
            i += 2;
        }
        return peek(i).is("{") && startsUpper(last);
    }

    std::unique_ptr<Object> parseObjectHere() {
        const OvTevSourceLocation location = peek().location;
        return parseObject(location, qualifiedName("a type name"));
    }

    std::unique_ptr<Object> parseObject(const OvTevSourceLocation& location, std::string typeName) {
        auto object = std::make_unique<Object>();
        object->location = location;
        object->typeName = std::move(typeName);
        if (!startsUpper(lastSegment(object->typeName)))
            fail(object->location,
                 "type names start with an upper-case letter: '" + object->typeName + "'");
        DepthGuard guard(*this, object->location);
        expect("{");
        parseMembers(*object, "");
        expect("}");
        return object;
    }

    void parseMembers(Object& object, const std::string& prefix) {
        while (!peek().is("}")) {
            if (peek().kind == OvTevTokenKind::EndOfFile)
                fail(peek().location, "expected '}', found end of file");
            if (peek().is(";")) {
                take();
                continue;
            }
            parseMember(object, prefix);
        }
    }

    bool atPropertyDeclaration() const {
        size_t i = 0;
        while (peek(i).isWord("default") || peek(i).isWord("required") ||
               peek(i).isWord("readonly")) {
            if (peek(i + 1).is(":") || peek(i + 1).is(".")) return false;
            ++i;
        }
        return peek(i).isWord("property") && peek(i + 1).kind == OvTevTokenKind::Identifier;
    }

    void parseMember(Object& object, const std::string& prefix) {
        const OvTevToken& first = peek();
        if (first.kind != OvTevTokenKind::Identifier)
            fail(first.location, "expected a property name or an object, found " + describe(first));

        if (prefix.empty() && first.text == "id" && peek(1).is(":")) {
            take();
            take();
            if (!object.id.empty()) fail(first.location, "the object already has an id");
            object.idLocation = peek().location;
            object.id = identifier("an id");
            if (startsUpper(object.id))
                fail(object.idLocation, "ids start with a lower-case letter: '" + object.id + "'");
            endMember();
            return;
        }
        if (prefix.empty() && atPropertyDeclaration()) {
            object.members.push_back(parsePropertyDeclaration());
            return;
        }
        if ((first.text == "signal" || first.text == "function" || first.text == "enum" ||
             first.text == "component") &&
            peek(1).kind == OvTevTokenKind::Identifier) {
            fail(first.location, "'" + first.text + "' declarations are not supported");
        }
        if (prefix.empty() && atObjectStart()) {
            Member member;
            member.kind = MemberKind::Child;
            member.location = first.location;
            member.object = parseObjectHere();
            object.members.push_back(std::move(member));
            return;
        }

        const OvTevSourceLocation location = first.location;
        const std::string name = qualifiedName("a property name");
        if (peek().isWord("on") && !peek().newlineBefore) {
            // Value source or interceptor: `Behavior on x { ... }`.
            take();
            Member member;
            member.kind = MemberKind::ValueSource;
            member.location = location;
            member.name = prefix + qualifiedName("a property name");
            if (!startsUpper(lastSegment(name)))
                fail(location, "expected a type name before 'on', found '" + name + "'");
            if (!peek().is("{")) fail(peek().location, "expected '{', found " + describe(peek()));
            member.object = parseObject(location, name);
            object.members.push_back(std::move(member));
            return;
        }
        if (peek().is("{")) {
            // Grouped properties: `font { bold: true }`.
            if (startsUpper(lastSegment(name)))
                fail(location,
                     "an object of type '" + name + "' cannot be declared in a property group");
            DepthGuard guard(*this, location);
            take();
            parseMembers(object, prefix + name + ".");
            expect("}");
            return;
        }
        if (!peek().is(":"))
            fail(peek().location, "expected ':' after '" + name + "', found " + describe(peek()));
        take();
        Member member;
        member.kind = MemberKind::Binding;
        member.location = location;
        member.name = prefix + name;
        parseValue(member);
        object.members.push_back(std::move(member));
    }

    Member parsePropertyDeclaration() {
        Member member;
        member.kind = MemberKind::Property;
        member.location = peek().location;
        while (!peek().isWord("property")) {
            const OvTevToken modifier = take();
            bool& flag = modifier.text == "default"    ? member.isDefault
                         : modifier.text == "required" ? member.isRequired
                                                       : member.isReadonly;
            if (flag) fail(modifier.location, "'" + modifier.text + "' given twice");
            flag = true;
        }
        take();
        member.typeName = qualifiedName("a property type");
        if (peek().is("<")) {
            take();
            member.typeName += '<' + qualifiedName("an element type") + '>';
            expect(">");
        }
        member.name = identifier("a property name");
        if (peek().is(":")) {
            take();
            parseValue(member);
        } else {
            if (member.isReadonly) fail(peek().location, "a read-only property needs a value");
            endMember();
        }
        return member;
    }

    void parseValue(Member& member) {
        if (atObjectStart()) {
            member.object = parseObjectHere();
            endMember();
            return;
        }
        if (peek().is("[")) {
            // A list of objects, when its first element is an object declaration.
            const size_t save = m_pos;
            take();
            if (atObjectStart()) {
                member.isList = true;
                for (;;) {
                    if (!atObjectStart())
                        fail(peek().location,
                             "expected an object in the list, found " + describe(peek()));
                    member.objects.push_back(parseObjectHere());
                    if (peek().is(",")) {
                        take();
                        if (peek().is("]")) break;
                        continue;
                    }
                    break;
                }
                expect("]");
                endMember();
                return;
            }
            m_pos = save;
        }
        if (peek().is("{")) fail(peek().location, "expected an expression or an object, found '{'");
        member.expression = parseExpression();
        endMember();
    }

    // Expressions ---------------------------------------------------------------------------

    std::unique_ptr<Expr> node(ExprKind kind, const OvTevSourceLocation& location) {
        auto expr = std::make_unique<Expr>();
        expr->kind = kind;
        expr->location = location;
        return expr;
    }

    std::unique_ptr<Expr> withOperands(std::unique_ptr<Expr> expr) {
        int depth = 0;
        for (const auto& operand : expr->operands)
            depth = std::max(depth, operand->depth);
        expr->depth = depth + 1;
        if (expr->depth > maxHeight)
            fail(expr->location, "expression too long: more than " + std::to_string(maxHeight) +
                                     " operations in a chain");
        return expr;
    }

    std::unique_ptr<Expr> parseExpression() {
        DepthGuard guard(*this, peek().location);
        auto condition = parseBinary(0);
        if (!peek().is("?")) return condition;
        auto expr = node(ExprKind::Conditional, take().location);
        expr->operands.push_back(std::move(condition));
        expr->operands.push_back(parseExpression());
        expect(":");
        expr->operands.push_back(parseExpression());
        return withOperands(std::move(expr));
    }

    struct BinaryOperator {
        std::string_view text;
        int precedence;
        ExprKind kind;
        Op op;
    };

    static const BinaryOperator* binaryOperator(const OvTevToken& token) {
        static const BinaryOperator table[] = {
            {"??", 1, ExprKind::Logical, Op::Coalesce},
            {"||", 2, ExprKind::Logical, Op::Or},
            {"&&", 3, ExprKind::Logical, Op::And},
            {"|", 4, ExprKind::Binary, Op::BitOr},
            {"^", 5, ExprKind::Binary, Op::BitXor},
            {"&", 6, ExprKind::Binary, Op::BitAnd},
            {"==", 7, ExprKind::Binary, Op::Equal},
            {"!=", 7, ExprKind::Binary, Op::NotEqual},
            {"===", 7, ExprKind::Binary, Op::StrictEqual},
            {"!==", 7, ExprKind::Binary, Op::StrictNotEqual},
            {"<", 8, ExprKind::Binary, Op::Less},
            {">", 8, ExprKind::Binary, Op::Greater},
            {"<=", 8, ExprKind::Binary, Op::LessEqual},
            {">=", 8, ExprKind::Binary, Op::GreaterEqual},
            {"+", 9, ExprKind::Binary, Op::Add},
            {"-", 9, ExprKind::Binary, Op::Subtract},
            {"*", 10, ExprKind::Binary, Op::Multiply},
            {"/", 10, ExprKind::Binary, Op::Divide},
            {"%", 10, ExprKind::Binary, Op::Modulo},
        };
        if (token.kind != OvTevTokenKind::Punctuator) return nullptr;
        for (const BinaryOperator& entry : table) {
            if (token.text == entry.text) return &entry;
        }
        return nullptr;
    }

    static constexpr int asPrecedence = 8;

    std::unique_ptr<Expr> parseBinary(int minPrecedence) {
        auto left = parseUnary();
        for (;;) {
            if (peek().isWord("as") && asPrecedence > minPrecedence) {
                auto expr = node(ExprKind::As, take().location);
                expr->text = qualifiedName("a type name");
                expr->operands.push_back(std::move(left));
                left = withOperands(std::move(expr));
                continue;
            }
            const BinaryOperator* op = binaryOperator(peek());
            if (!op || op->precedence <= minPrecedence) return left;
            auto expr = node(op->kind, take().location);
            expr->op = op->op;
            expr->operands.push_back(std::move(left));
            {
                DepthGuard guard(*this, expr->location);
                expr->operands.push_back(parseBinary(op->precedence));
            }
            left = withOperands(std::move(expr));
        }
    }

    std::unique_ptr<Expr> parseUnary() {
        const OvTevToken& token = peek();
        Op op = Op::None;
        if (token.is("!"))
            op = Op::Not;
        else if (token.is("-"))
            op = Op::Negate;
        else if (token.is("+"))
            op = Op::Plus;
        if (op == Op::None) return parsePostfix();
        DepthGuard guard(*this, token.location);
        auto expr = node(ExprKind::Unary, take().location);
        expr->op = op;
        expr->operands.push_back(parseUnary());
        return withOperands(std::move(expr));
    }

    std::string memberName() {
        if (peek().kind != OvTevTokenKind::Identifier)
            fail(peek().location, "expected a member name, found " + describe(peek()));
        return take().text;
    }

    std::vector<std::unique_ptr<Expr>> arguments() {
        std::vector<std::unique_ptr<Expr>> args;
        expect("(");
        while (!peek().is(")")) {
            args.push_back(parseExpression());
            if (!peek().is(",")) break;
            take();
        }
        expect(")");
        return args;
    }

    std::unique_ptr<Expr> parsePostfix() {
        auto expr = parsePrimary();
        for (;;) {
            const OvTevToken& token = peek();
            if (token.is(".")) {
                auto member = node(ExprKind::Member, take().location);
                member->text = memberName();
                member->operands.push_back(std::move(expr));
                expr = withOperands(std::move(member));
            } else if (token.is("?.")) {
                const OvTevSourceLocation location = take().location;
                if (peek().is("[")) {
                    take();
                    auto index = node(ExprKind::Index, location);
                    index->optional = true;
                    index->operands.push_back(std::move(expr));
                    index->operands.push_back(parseExpression());
                    expect("]");
                    expr = withOperands(std::move(index));
                } else if (peek().is("(")) {
                    auto call = node(ExprKind::Call, location);
                    call->optional = true;
                    call->operands.push_back(std::move(expr));
                    for (auto& argument : arguments())
                        call->operands.push_back(std::move(argument));
                    expr = withOperands(std::move(call));
                } else {
                    auto member = node(ExprKind::Member, location);
                    member->optional = true;
                    member->text = memberName();
                    member->operands.push_back(std::move(expr));
                    expr = withOperands(std::move(member));
                }
            } else if (token.is("[") && !token.newlineBefore) {
                auto index = node(ExprKind::Index, take().location);
                index->operands.push_back(std::move(expr));
                index->operands.push_back(parseExpression());
                expect("]");
                expr = withOperands(std::move(index));
            } else if (token.is("(") && !token.newlineBefore) {
                auto call = node(ExprKind::Call, token.location);
                call->operands.push_back(std::move(expr));
                for (auto& argument : arguments())
                    call->operands.push_back(std::move(argument));
                expr = withOperands(std::move(call));
            } else {
                return expr;
            }
        }
    }

    std::unique_ptr<Expr> parsePrimary() {
        const OvTevToken& token = peek();
        switch (token.kind) {
        case OvTevTokenKind::Number: {
            auto expr = node(ExprKind::Number, token.location);
            expr->number = take().number;
            return expr;
        }
        case OvTevTokenKind::String: {
            auto expr = node(ExprKind::String, token.location);
            expr->text = take().text;
            return expr;
        }
        case OvTevTokenKind::Identifier: {
            static const std::pair<std::string_view, ExprKind> literals[] = {
                {"true", ExprKind::True},
                {"false", ExprKind::False},
                {"null", ExprKind::Null},
                {"undefined", ExprKind::Undefined}};
            for (const auto& [word, kind] : literals) {
                if (token.text == word) {
                    auto expr = node(kind, token.location);
                    take();
                    return expr;
                }
            }
            static const std::string_view reserved[] = {
                "function", "new",   "var",  "let",    "const",  "return", "if", "else",
                "for",      "while", "this", "typeof", "delete", "void",   "in", "instanceof"};
            for (std::string_view word : reserved) {
                if (token.text == word)
                    fail(token.location, "'" + token.text + "' is not supported in an expression");
            }
            auto expr = node(ExprKind::Name, token.location);
            expr->text = take().text;
            return expr;
        }
        case OvTevTokenKind::Punctuator:
            if (token.is("(")) {
                take();
                auto expr = parseExpression();
                expect(")");
                return expr;
            }
            if (token.is("[")) return parseArray();
            if (token.is("{")) return parseObjectLiteral();
            break;
        case OvTevTokenKind::EndOfFile:
            break;
        }
        fail(token.location, "expected an expression, found " + describe(token));
    }

    std::unique_ptr<Expr> parseArray() {
        DepthGuard guard(*this, peek().location);
        auto expr = node(ExprKind::Array, take().location);
        while (!peek().is("]")) {
            expr->operands.push_back(parseExpression());
            if (!peek().is(",")) break;
            take();
        }
        expect("]");
        return withOperands(std::move(expr));
    }

    std::unique_ptr<Expr> parseObjectLiteral() {
        DepthGuard guard(*this, peek().location);
        auto expr = node(ExprKind::Object, take().location);
        while (!peek().is("}")) {
            const OvTevToken& key = peek();
            if (key.kind == OvTevTokenKind::String || key.kind == OvTevTokenKind::Identifier ||
                key.kind == OvTevTokenKind::Number) {
                expr->keys.push_back(take().text);
            } else {
                fail(key.location, "expected a property key, found " + describe(key));
            }
            expect(":");
            expr->operands.push_back(parseExpression());
            if (!peek().is(",")) break;
            take();
        }
        expect("}");
        return withOperands(std::move(expr));
    }

    std::vector<OvTevToken> m_tokens;
    std::string m_fileName;
    size_t m_pos = 0;
    int m_depth = 0;
};

} // namespace

OvTevParseResult ovTevParse(std::string_view source, const std::string& fileName) {
    OvTevParseResult result;
    OvTevLexer lexer(source, fileName);
    std::vector<OvTevToken> tokens = lexer.tokenize();
    if (lexer.error()) {
        result.error = lexer.error();
        return result;
    }
    try {
        Parser parser(std::move(tokens), fileName);
        result.document = parser.parseDocument();
    } catch (const SyntaxError& error) {
        result.error = OvTevDiagnostic{fileName, error.location, error.message};
    }
    return result;
}
