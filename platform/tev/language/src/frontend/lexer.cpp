#include <orva/tev/ovtevlexer.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "utf.h"

namespace {

// Longest first, so that the first match is the longest.
constexpr std::array<std::string_view, 36> punctuators = {
    "===", "!==", "...", "==", "!=", "<=", ">=", "&&", "||", "??", "?.", "{",
    "}",   "(",   ")",   "[",  "]",  ";",  ",",  ":",  ".",  "?",  "!",  "+",
    "-",   "*",   "/",   "%",  "<",  ">",  "|",  "&",  "^",  "=",  "~",  "@",
};

bool isIdentifierStart(unsigned char c) {
    return std::isalpha(c) || c == '_' || c == '$';
}
bool isIdentifierPart(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '$';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned lead = byte(0);
    const auto continuation = [&](size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong forms, no surrogates.
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

OvTevLexer::OvTevLexer(std::string_view source, std::string fileName)
    : m_source(source), m_fileName(std::move(fileName)) {
    // A UTF-8 byte-order mark at the start (as some editors write) is not part of the text.
    if (m_source.starts_with("\xEF\xBB\xBF")) m_pos = 3;
}

std::vector<OvTevToken> OvTevLexer::tokenize() {
    std::vector<OvTevToken> tokens;
    for (;;) {
        OvTevToken token;
        if (!next(token)) {
            token = OvTevToken{};
            token.location = m_error->location;
            tokens.push_back(std::move(token));
            return tokens;
        }
        const bool end = token.kind == OvTevTokenKind::EndOfFile;
        tokens.push_back(std::move(token));
        if (end) return tokens;
    }
}

bool OvTevLexer::fail(const OvTevSourceLocation& at, std::string message) {
    if (!m_error) m_error = OvTevDiagnostic{m_fileName, at, std::move(message)};
    return false;
}

void OvTevLexer::advance(size_t bytes) {
    for (size_t i = 0; i < bytes && m_pos < m_source.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(m_source[m_pos++]);
        if (c == '\n') {
            ++m_line;
            m_column = 1;
        } else if ((c & 0xC0) != 0x80) { // continuation bytes share their character's column
            ++m_column;
        }
    }
}

bool OvTevLexer::skipSpaceAndComments(bool& newline) {
    while (m_pos < m_source.size()) {
        const char c = peek();
        if (c == '\n') {
            newline = true;
            advance();
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            advance();
        } else if (c == '/' && peek(1) == '/') {
            while (m_pos < m_source.size() && peek() != '\n')
                advance();
        } else if (c == '/' && peek(1) == '*') {
            const OvTevSourceLocation start = here();
            advance(2);
            for (;;) {
                if (m_pos >= m_source.size()) return fail(start, "unterminated comment");
                if (peek() == '*' && peek(1) == '/') {
                    advance(2);
                    break;
                }
                if (peek() == '\n') newline = true;
                advance();
            }
        } else {
            break;
        }
    }
    return true;
}

bool OvTevLexer::next(OvTevToken& token) {
    bool newline = false;
    if (!skipSpaceAndComments(newline)) return false;
    token.newlineBefore = newline;
    token.location = here();
    if (m_pos >= m_source.size()) {
        token.kind = OvTevTokenKind::EndOfFile;
        return true;
    }
    const char c = peek();
    if (isIdentifierStart(static_cast<unsigned char>(c))) {
        const size_t start = m_pos;
        while (m_pos < m_source.size() && isIdentifierPart(static_cast<unsigned char>(peek())))
            advance();
        token.kind = OvTevTokenKind::Identifier;
        token.text = std::string(m_source.substr(start, m_pos - start));
        return true;
    }
    if (isDigit(c) || (c == '.' && isDigit(peek(1)))) return lexNumber(token);
    if (c == '"' || c == '\'') return lexString(token);
    for (std::string_view p : punctuators) {
        if (m_source.substr(m_pos, p.size()) == p) {
            // `a?.5:b` is a conditional, not an optional chain.
            if (p == "?." && isDigit(peek(2))) continue;
            token.kind = OvTevTokenKind::Punctuator;
            token.text = std::string(p);
            advance(p.size());
            return true;
        }
    }
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) return fail(token.location, "unexpected character outside a string");
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "unexpected character 0x%02x", byte);
    return fail(token.location, buffer);
}

bool OvTevLexer::lexNumber(OvTevToken& token) {
    const size_t start = m_pos;
    token.kind = OvTevTokenKind::Number;
    if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
        advance(2);
        double value = 0;
        size_t digits = 0;
        while (hexValue(peek()) >= 0) {
            value = value * 16 + hexValue(peek());
            advance();
            ++digits;
        }
        if (digits == 0) return fail(token.location, "hexadecimal number without digits");
        token.number = value;
    } else {
        while (isDigit(peek()))
            advance();
        if (peek() == '.') {
            advance();
            while (isDigit(peek()))
                advance();
        }
        if (peek() == 'e' || peek() == 'E') {
            size_t ahead = 1;
            if (peek(ahead) == '+' || peek(ahead) == '-') ++ahead;
            if (!isDigit(peek(ahead))) return fail(here(), "exponent without digits");
            advance(ahead);
            while (isDigit(peek()))
                advance();
        }
        const std::string text(m_source.substr(start, m_pos - start));
        token.number = std::strtod(text.c_str(), nullptr);
    }
    if (isIdentifierStart(static_cast<unsigned char>(peek())) || isDigit(peek()))
        return fail(here(), "identifier directly after a number");
    token.text = std::string(m_source.substr(start, m_pos - start));
    return true;
}

bool OvTevLexer::lexString(OvTevToken& token) {
    const char quote = peek();
    token.kind = OvTevTokenKind::String;
    advance();
    std::string value;
    for (;;) {
        if (m_pos >= m_source.size() || peek() == '\n')
            return fail(token.location, "unterminated string");
        const char c = peek();
        if (c == quote) {
            advance();
            break;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            const size_t length = utf8SequenceLength(m_source.substr(m_pos));
            if (length == 0) return fail(here(), "invalid UTF-8 in a string");
            value.append(m_source.substr(m_pos, length));
            advance(length);
            continue;
        }
        if (c != '\\') {
            value += c;
            advance();
            continue;
        }
        const OvTevSourceLocation escape = here();
        advance();
        if (m_pos >= m_source.size()) return fail(token.location, "unterminated string");
        const char e = peek();
        advance();
        switch (e) {
        case 'n':
            value += '\n';
            break;
        case 't':
            value += '\t';
            break;
        case 'r':
            value += '\r';
            break;
        case 'b':
            value += '\b';
            break;
        case 'f':
            value += '\f';
            break;
        case 'v':
            value += '\v';
            break;
        case '0':
            value += '\0';
            break;
        case '\n':
            break; // line continuation
        case 'x':
        case 'u': {
            uint32_t code = 0;
            const int count = e == 'x' ? 2 : 4;
            for (int i = 0; i < count; ++i) {
                const int h = hexValue(peek());
                if (h < 0) return fail(escape, "malformed escape sequence");
                code = code * 16 + uint32_t(h);
                advance();
            }
            // A surrogate pair written as two escapes makes one character.
            if (e == 'u' && code >= 0xD800 && code < 0xDC00 && peek() == '\\' && peek(1) == 'u') {
                uint32_t low = 0;
                bool ok = true;
                for (int i = 0; i < 4; ++i) {
                    const int h = hexValue(peek(2 + i));
                    if (h < 0) {
                        ok = false;
                        break;
                    }
                    low = low * 16 + uint32_t(h);
                }
                if (ok && low >= 0xDC00 && low < 0xE000) {
                    advance(6);
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
            }
            ovTevAppendUtf8(value, code);
            break;
        }
        default:
            value += e;
            break;
        }
    }
    token.text = std::move(value);
    return true;
}
