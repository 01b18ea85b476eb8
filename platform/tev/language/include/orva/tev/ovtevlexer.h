#pragma once

#include <orva/tev/ovtevtoken.h>

#include <optional>
#include <string_view>
#include <vector>

// Splits a UTF-8 Tev source into tokens. The source must outlive nothing: tokens own their text.
class OvTevLexer {
public:
    OvTevLexer(std::string_view source, std::string fileName);

    // All tokens, ending with one EndOfFile token; on failure the error is set and the list
    // ends where the error was found.
    std::vector<OvTevToken> tokenize();
    const std::optional<OvTevDiagnostic>& error() const { return m_error; }

private:
    bool next(OvTevToken& token);
    bool skipSpaceAndComments(bool& newline);
    bool lexNumber(OvTevToken& token);
    bool lexString(OvTevToken& token);
    bool fail(const OvTevSourceLocation& at, std::string message);
    void advance(size_t bytes = 1);
    OvTevSourceLocation here() const { return {m_line, m_column, uint32_t(m_pos)}; }
    char peek(size_t ahead = 0) const {
        return m_pos + ahead < m_source.size() ? m_source[m_pos + ahead] : '\0';
    }

    std::string_view m_source;
    std::string m_fileName;
    size_t m_pos = 0;
    uint32_t m_line = 1;
    uint32_t m_column = 1;
    std::optional<OvTevDiagnostic> m_error;
};
