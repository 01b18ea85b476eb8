#pragma once

#include <orva/tev/ovtevcompiler.h>
#include <orva/tev/ovtevunitformat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

inline std::string readTestFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compiles a document that must compile; the unit must pass the verifier as well.
inline OvTevUnit compileDocument(std::string_view source, const std::string& name = "test.tev") {
    OvTevCompileResult result = ovTevCompile(source, name);
    if (!result.unit) {
        ADD_FAILURE() << result.error->toString();
        return {};
    }
    if (auto fault = ovTevVerifyUnit(*result.unit)) ADD_FAILURE() << "verifier: " << *fault;
    return std::move(*result.unit);
}

// A document whose only binding is `value: <expression>` on the root.
inline std::string expressionDocument(const std::string& expression) {
    return "import OrvaSorn\nimport OrvaSorn.Templates as T\nItem {\n    id: root\n    value: " +
           expression + "\n}\n";
}
