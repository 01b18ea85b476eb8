#pragma once

#include <orva/tev/ovtevresolver.h>
#include <orva/tev/ovtevunit.h>
#include <orva/tev/ovtevvalue.h>

#include <string>
#include <vector>

struct OvTevEvaluation {
    bool ok = false;
    OvTevValue value;
    std::string error;   // set when ok is false
    uint32_t offset = 0; // where the error arose: the offset just past the failing instruction
};

// Runs the bytecode of a unit's functions. The unit must outlive the interpreter and must be
// one that ovTevVerifyUnit accepts (the loader refuses the others); the constructor checks it,
// and an interpreter of an unverified unit evaluates nothing.
class OvTevInterpreter {
public:
    explicit OvTevInterpreter(const OvTevUnit& unit);

    const std::string& unitError() const { return m_unitError; }

    // Evaluates one function: every access goes through the resolver, exactly as written,
    // left to right with short-circuiting `&&`, `||`, `??`, `?:` and `?.`.
    OvTevEvaluation evaluate(uint32_t function, OvTevResolver& resolver) const;

private:
    const OvTevUnit& m_unit;
    std::string m_unitError;
    std::vector<OvTevValue> m_constants;
    std::vector<std::vector<OvTevKey>>
        m_keys; // per constant: object-literal keys, shared by its records
    std::vector<OvTevLookupSite> m_sites;
    std::vector<std::u16string> m_siteNames; // the sites' names as the language's strings
};
