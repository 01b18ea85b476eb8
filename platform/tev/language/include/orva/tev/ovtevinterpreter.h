#pragma once

#include <orva/tev/ovtevresolver.h>
#include <orva/tev/ovtevunit.h>
#include <orva/tev/ovtevvalue.h>

#include <span>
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

    // A function that returns a literal list of one-entry records, `[{"a": x}, {"b": y}]`,
    // computes each value by code of its own: the code of entry i runs from `start` to `end`
    // of the function's code, reads no register stored before it, and leaves the value in the
    // accumulator. Such an entry can be evaluated alone, and the list made from the values.
    struct RecordListEntry {
        uint32_t start = 0;
        uint32_t end = 0;
        uint32_t keys = 0; // the constant with the record's one key
    };
    // The function's entries; empty when it is not of that shape.
    std::vector<RecordListEntry> recordListEntries(uint32_t function) const;
    // The value of one entry of recordListEntries(function).
    OvTevEvaluation evaluate(uint32_t function, const RecordListEntry& entry,
                             OvTevResolver& resolver) const;
    // The list the function returns, made of one value per entry (taken from `values`).
    OvTevValue recordList(std::span<const RecordListEntry> entries,
                          std::span<OvTevValue> values) const;
    const OvTevKey& recordKey(const RecordListEntry& entry) const { return m_keys[entry.keys][0]; }

    // What a call through a site folds when made on `Math`: its name, found once.
    enum class Fold : uint8_t { None, Max, Min };

private:
    template <bool Ranged>
    OvTevEvaluation run(uint32_t function, OvTevResolver& resolver, std::size_t start,
                        std::size_t stop) const;
    OvTevValue record(uint32_t keys, OvTevValue* values) const;

    const OvTevUnit& m_unit;
    std::string m_unitError;
    std::vector<OvTevValue> m_constants;
    std::vector<std::vector<OvTevKey>>
        m_keys; // per constant: object-literal keys, shared by its records
    std::vector<OvTevLookupSite> m_sites;
    std::vector<std::u16string> m_siteNames; // the sites' names as the language's strings
    std::vector<Fold> m_siteFolds;
};
