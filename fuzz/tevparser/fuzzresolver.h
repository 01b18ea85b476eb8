#pragma once

#include <orva/tev/ovtevinterpreter.h>

// Answers every lookup with some value, so that fuzzed functions run to their end.
class FuzzResolver : public OvTevResolver {
public:
    bool loadId(const OvTevLookupSite& site, OvTevValue& out, std::string& error) override;
    bool loadName(const OvTevLookupSite& site, OvTevValue& out, std::string& error) override;
    bool loadType(const OvTevLookupSite& site, OvTevValue& out, std::string& error) override;
    bool loadAttached(const OvTevLookupSite& site, const OvTevObjectRef* owner, OvTevValue& out,
                      std::string& error) override;
    bool getMember(const OvTevLookupSite& site, OvTevObjectRef owner, OvTevValue& out,
                   std::string& error) override;
    bool getEnum(const OvTevLookupSite& site, const OvTevValue& owner, OvTevValue& out,
                 std::string& error) override;

private:
    OvTevValue valueFor(const OvTevLookupSite& site);
    int m_object = 0;
};

// Runs every function of a unit that passed the verifier.
void fuzzEvaluateAll(const OvTevUnit& unit);
