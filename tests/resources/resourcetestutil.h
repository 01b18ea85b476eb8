#pragma once
// Helpers for tests that build collections in memory.

#include <orva/core/ovresource.h>
#include <pakc/collectionbuilder.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string readDiskFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline pakc::Tables buildTables(const std::string& root, const std::vector<pakc::InputFile>& files,
                                std::int64_t stamp = 0) {
    std::string error;
    auto t = pakc::buildCollection({root, stamp}, files, error);
    EXPECT_TRUE(t.has_value()) << error;
    return t ? std::move(*t) : pakc::Tables{};
}

// A collection built in memory, registered for the lifetime of the object.
class ScopedCollection {
public:
    explicit ScopedCollection(pakc::Tables tables) : m_tables(std::move(tables)) {
        m_registered = ovRegisterResourceData(3, m_tables.tree.data(), m_tables.names.data(),
                                              m_tables.data.data());
    }
    ScopedCollection(const std::string& root, const std::vector<pakc::InputFile>& files)
        : ScopedCollection(buildTables(root, files)) {}
    ~ScopedCollection() {
        if (m_registered) unregister();
    }
    ScopedCollection(const ScopedCollection&) = delete;
    ScopedCollection& operator=(const ScopedCollection&) = delete;

    bool registered() const { return m_registered; }
    bool unregister() {
        m_registered = false;
        return ovUnregisterResourceData(3, m_tables.tree.data(), m_tables.names.data(),
                                        m_tables.data.data());
    }
    const pakc::Tables& tables() const { return m_tables; }

private:
    pakc::Tables m_tables;
    bool m_registered = false;
};
