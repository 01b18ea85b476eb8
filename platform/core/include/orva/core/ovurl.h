#pragma once
// URLs: scheme, authority, path (kept fully decoded), query and fragment.

#include <orva/core/ovstring.h>

class OvUrl {
public:
    enum ParsingMode {
        TolerantMode, // stray '%' and spaces are taken literally
        StrictMode,   // any malformed part makes the URL invalid
    };

    OvUrl() = default;
    explicit OvUrl(const OvString& text, ParsingMode mode = TolerantMode) { setUrl(text, mode); }
    explicit OvUrl(const char* text, ParsingMode mode = TolerantMode) {
        setUrl(OvString(text), mode);
    }

    void setUrl(const OvString& text, ParsingMode mode = TolerantMode);
    static OvUrl fromLocalFile(const OvString& localFile);

    bool isEmpty() const { return m_empty; }
    bool isValid() const { return !m_empty && m_valid; }
    bool isRelative() const { return m_scheme.isEmpty(); }
    bool isLocalFile() const { return m_scheme.view() == u"file"; }

    const OvString& scheme() const { return m_scheme; }
    const OvString& host() const { return m_host; }
    const OvString& authority() const { return m_authority; }
    // The path with every percent-escape decoded.
    const OvString& path() const { return m_path; }
    const OvString& query() const { return m_query; }
    const OvString& fragment() const { return m_fragment; }
    OvString toLocalFile() const { return isLocalFile() ? m_path : OvString(); }
    OvString fileName() const;

    // The URL as text; an invalid URL gives an empty string.
    OvString toString() const;
    // This URL taken as a base for a relative reference.
    OvUrl resolved(const OvUrl& relative) const;

    friend bool operator==(const OvUrl& a, const OvUrl& b);

private:
    bool m_empty = true;
    bool m_valid = false;
    bool m_hasAuthority = false;
    bool m_hasQuery = false;
    bool m_hasFragment = false;
    OvString m_scheme;
    OvString m_authority;
    OvString m_host;
    OvString m_path;
    OvString m_query;
    OvString m_fragment;
};
