#pragma once
// Test and benchmark access to native binding functions: switches that make the engine's
// lookups unready and inject errors, a record of what the functions reported, and evaluation
// of one binding natively or by the interpreter on the same objects.

#include <orva/core/ovvariant.h>

#include <cstdint>
#include <string>
#include <vector>

class OvObject;
class OvTevBinding;
class OvTevContext;
class OvTevEngine;

namespace OvTevAotTesting {

// Every native evaluation starts with all lookups of its unit unprepared.
void setForgetLookups(bool forget);
// The k-th preparation from now (1 = the next) raises an engine error instead; 0 disables.
void injectErrorAtPreparation(int k);
// Clears the record below and both switches.
void reset();
// What native functions did since the last reset.
int preparations();
std::vector<int> instructionPointers();
int undefinedReports();

struct BindingSite {
    OvObject* scope = nullptr;
    OvObject* target = nullptr;
    std::uint32_t function = 0;
    std::string property;
};
// The bindings of the document `root` heads (and of documents inside it) that have a native entry.
std::vector<BindingSite> nativeBindings(OvTevEngine* engine, OvObject* root);

struct Result {
    bool ok = false;        // false: the engine reported an error
    bool undefined = false; // the value was reported undefined
    OvVariant value;        // of the entry's return type (an OvVariant entry: the variant itself)
    std::string error;
};
enum class Mode { Native, NativeNullResult, Interpreter };
// Evaluates the binding of `site` once without writing it. The interpreter's value is converted
// to the entry's return type as the engine converts it for the property.
Result evaluate(OvTevEngine* engine, const BindingSite& site, Mode mode);
// The site with its binding's context and return type found once, for evaluating it repeatedly.
// Evaluations of a prepared site record their reads in the site's binding as its own do.
struct PreparedSite {
    OvTevEngine* engine = nullptr;
    OvTevContext* context = nullptr; // null: the site has no native entry
    BindingSite site;
    OvMetaType type;
    OvTevBinding* binding = nullptr; // null: reads are not recorded
};
PreparedSite prepare(OvTevEngine* engine, const BindingSite& site);
Result evaluate(const PreparedSite& prepared, Mode mode);
// The return type of the binding's native entry (invalid when it has none).
OvMetaType returnType(OvTevEngine* engine, const BindingSite& site);

namespace Internal {
bool notePreparation(); // true: this preparation must fail
void noteInstructionPointer(int offset);
void noteUndefined();
bool forgetLookups();
} // namespace Internal

} // namespace OvTevAotTesting
