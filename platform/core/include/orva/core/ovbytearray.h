/*
 * Pairs a std::string with a null flag, and adds a view type that borrows bytes without owning
 * them. Appending, resizing or asking for the mutable pointer ends the null state, and clear()
 * restores it. Comparisons and views look at the bytes alone, so null and empty are the same to
 * them.
 */
#pragma once
// Byte string with a null state distinct from empty.

#include <orva/core/ovglobal.h>

#include <string>
#include <string_view>

// While m_null is set the bytes are empty, so null implies empty. The reverse does not hold:
// OvByteArray("") is empty but not null.
class OvByteArray {
public:
    OvByteArray() = default;
    OvByteArray(const char* text) : m_null(text == nullptr), m_data(text ? text : "") {}
    // Keeps embedded NULs: three bytes 'a', NUL, 'b' give size 3, where the constructor from text
    // alone stops at 1. A negative size would turn into a huge unsigned one.
    OvByteArray(const char* data, ovsizetype size)
        : m_null(data == nullptr),
          m_data(data ? std::string(data, static_cast<std::size_t>(size)) : std::string()) {}
    explicit OvByteArray(std::string_view bytes) : m_null(false), m_data(bytes) {}
    explicit OvByteArray(std::string&& bytes) : m_null(false), m_data(std::move(bytes)) {}

    bool isNull() const { return m_null; }
    bool isEmpty() const { return m_data.empty(); }
    ovsizetype size() const { return static_cast<ovsizetype>(m_data.size()); }
    // A null array yields a pointer to an empty string, not a null pointer.
    const char* constData() const { return m_data.c_str(); }
    const char* data() const { return m_data.c_str(); }
    // Chosen for any non-const array, so even a mere read through it ends the null state;
    // constData() does not.
    char* data() {
        m_null = false;
        return m_data.data();
    }
    // No range check: i must lie between 0 and size() - 1.
    char at(ovsizetype i) const { return m_data[static_cast<std::size_t>(i)]; }
    std::string_view view() const { return m_data; }
    const std::string& toStdString() const& { return m_data; }
    // A temporary's bytes are handed over, not copied.
    std::string toStdString() && { return std::move(m_data); }

    OvByteArray& append(std::string_view bytes) {
        m_null = false;
        m_data.append(bytes);
        return *this;
    }
    OvByteArray& append(char c) {
        m_null = false;
        m_data.push_back(c);
        return *this;
    }
    // Growth is filled with NUL bytes; resize(0) leaves an empty array that is not null.
    void resize(ovsizetype size) {
        m_null = false;
        m_data.resize(static_cast<std::size_t>(size));
    }
    void clear() {
        m_data.clear();
        m_null = true;
    }

    friend bool operator==(const OvByteArray& a, const OvByteArray& b) {
        return a.m_data == b.m_data;
    }
    // Bytes are ordered as unsigned values, so 0x80 sorts after 'a' even where char is signed.
    friend auto operator<=>(const OvByteArray& a, const OvByteArray& b) {
        return a.m_data <=> b.m_data;
    }

private:
    bool m_null = true;
    std::string m_data;
};

// A non-owning view of bytes; built from a C string it spans the characters before the NUL.
class OvByteArrayView {
public:
    constexpr OvByteArrayView() = default;
    constexpr OvByteArrayView(const char* text)
        : m_view(text ? std::string_view(text) : std::string_view()) {}
    constexpr OvByteArrayView(const char* data, ovsizetype size)
        : m_view(data, static_cast<std::size_t>(size)) {}
    // The array must outlive the view, and changing it may leave the view dangling.
    OvByteArrayView(const OvByteArray& bytes) : m_view(bytes.view()) {}
    constexpr OvByteArrayView(std::string_view view) : m_view(view) {}

    constexpr ovsizetype size() const { return static_cast<ovsizetype>(m_view.size()); }
    // Not necessarily NUL-terminated: a view of the first two bytes of "abc" is followed by 'c'.
    constexpr const char* data() const { return m_view.data(); }
    constexpr std::string_view view() const { return m_view; }
    constexpr bool isEmpty() const { return m_view.empty(); }

private:
    std::string_view m_view;
};
