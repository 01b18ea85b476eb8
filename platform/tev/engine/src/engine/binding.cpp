#include "enginedata.h"
#include "resolver.h"
#include "valueconversion.h"

#include "aot/aotstate.h"

#include <orva/tev/ovtevrecordlisttarget.h>

#include <algorithm>
#include <deque>

namespace {

// Bindings being evaluated on this thread. Constant-initialised and trivially destroyed, so that
// reaching it costs no per-thread set-up check; the queue is reached only when work waits.
struct BindingDepth {
    int depth = 0;
    bool running = false;
    bool waiting = false; // work was queued since the last run
};
thread_local BindingDepth bindingDepth;
// The work waiting for the outermost binding to end.
thread_local std::deque<std::pair<OvPointer<OvObject>, std::function<void()>>> afterQueue;

void runAfterBindings(BindingDepth& state) {
    if (state.running || !state.waiting) return; // the outer run takes what is added meanwhile
    auto& queue = afterQueue;
    state.running = true;
    while (!queue.empty()) {
        auto [context, work] = std::move(queue.front());
        queue.pop_front();
        if (context) work();
    }
    state.running = false;
    state.waiting = false;
}

} // namespace

void OvTevEngine::afterBindings(const OvObject* context, std::function<void()> work) {
    if (!context || !work) return;
    afterQueue.emplace_back(const_cast<OvObject*>(context), std::move(work));
    BindingDepth& state = bindingDepth;
    state.waiting = true;
    if (state.depth == 0) runAfterBindings(state);
}

// One entry of a split list: the reads of its code and its place in the list.
class OvTevBinding::Entry final : public OvTevReadTracker {
public:
    void evaluate() override { list->evaluateEntry(*this); }
    void stop() { OvTevReadTracker::stop(); }

    OvTevBinding* list = nullptr;
    std::size_t index = 0;
};

// A list binding split into its entries.
struct OvTevBinding::RecordList {
    OvTevRecordListTarget* target = nullptr; // the target object's, alive while it is
    std::shared_ptr<const OvTevRecordListShape> shape;
    std::unique_ptr<Entry[]> entries; // one per entry of the shape, in the list's order
};

OvTevBinding::OvTevBinding(OvTevContext* context, uint32_t function, OvObject* scope,
                           OvTevPropertyTarget target, uint32_t line, uint32_t column)
    : m_function(function), m_context(context), m_scope(scope), m_target(std::move(target)),
      m_line(line), m_column(column) {}

OvTevBinding::~OvTevBinding() {
    removeFromTarget();
}

void OvTevBinding::removeFromTarget() {
    if (m_removed) return;
    stop();
    if (m_recordList)
        for (std::size_t i = 0; i < m_recordList->shape->code.size(); ++i)
            m_recordList->entries[i].stop();
    OvTevEnginePrivate* d = m_context->engine->d_func();
    if (OvTevObjectData* data = d->findData(m_target.object.data()))
        std::erase(data->bindings, this);
}

void OvTevReadTracker::clearDependencies() {
    for (const Link& link : m_links)
        OvObject::disconnect(link.connection);
    m_reads.clear();
    m_links.clear();
    m_read = 0;
    m_confirmed = 0;
}

void OvTevReadTracker::dropUnread() {
    // A few reads of earlier runs stay connected but blocked, so that a condition that goes
    // back finds its connection made; the rest are ended.
    constexpr std::size_t kept = 8;
    m_confirmed = std::min(m_confirmed, m_read);
    const std::size_t end = std::min(m_reads.size(), m_read + kept);
    for (std::size_t i = m_read; i < end; ++i) {
        Link& link = m_links[i];
        if (!link.blocked) link.connection.setBlocked(link.blocked = true);
    }
    for (std::size_t i = end; i < m_links.size(); ++i)
        OvObject::disconnect(m_links[i].connection);
    m_reads.resize(end);
    m_links.resize(end);
}

void OvTevReadTracker::connectDependency(std::size_t index) {
    Link& link = m_links[index];
    // A sender destroyed since (another may have its address) or a connection ended from
    // outside is connected anew.
    if (!link.connection.isAlive())
        link.connection = OvObject::connect(m_reads[index].object, m_reads[index].notifySignal,
                                            nullptr, [this](void**) { evaluate(); });
    else if (link.blocked)
        link.connection.setBlocked(false);
    link.blocked = false;
}

void OvTevReadTracker::addOtherDependency(const OvObject* object, int notifySignal) {
    if (notifySignal < 0 || m_removed) return;
    m_confirmed = std::min(m_confirmed, m_read); // the links from m_read on may move
    auto is = [&](const OvTevPrivate::AOTCompiledContext::Read& r) {
        return r.object == object && r.notifySignal == notifySignal;
    };
    const auto read = m_reads.begin() + std::ptrdiff_t(m_read);
    if (m_read < m_reads.size() && is(*read)) return connectDependency(m_read++);
    if (std::find_if(m_reads.begin(), read, is) != read) return; // read before in this run
    const std::size_t known = std::size_t(std::find_if(read, m_reads.end(), is) - m_reads.begin());
    if (known == m_reads.size()) {
        m_reads.push_back({object, notifySignal});
        m_links.emplace_back();
    }
    std::swap(m_reads[m_read], m_reads[known]);
    std::swap(m_links[m_read], m_links[known]);
    connectDependency(m_read++);
}

void OvTevBinding::splitRecordList() {
    OvObject* object = m_target.object.data();
    if (!object || !m_target.member.empty() || m_recordList) return;
    // A function with a native entry runs natively, whole. Checked before the cast, which
    // costs more and fails for most targets.
    OvTevCompiledComponent& compiled = *m_context->compiled;
    if (const OvTevAotUnitState* aot = compiled.aot.get();
        aot && m_function < aot->entries.size() && aot->entries[m_function])
        return;
    auto* target = dynamic_cast<OvTevRecordListTarget*>(object);
    if (!target || target->recordListProperty() != m_target.propertyIndex) return;
    if (m_context->engine->d_func()->interceptorOf(object, m_target.propertyIndex)) return;
    auto [known, made] = compiled.recordLists.try_emplace(m_function);
    if (made) {
        const OvTevInterpreter& interpreter = *compiled.interpreter;
        auto shape = std::make_shared<OvTevRecordListShape>();
        shape->code = interpreter.recordListEntries(m_function);
        for (const OvTevInterpreter::RecordListEntry& entry : shape->code)
            shape->keys.emplace_back(interpreter.recordKey(entry).text());
        if (!shape->code.empty()) known->second = std::move(shape);
    }
    if (!known->second) return;
    auto list = std::make_unique<RecordList>();
    list->target = target;
    list->shape = known->second;
    list->entries = std::make_unique<Entry[]>(list->shape->code.size());
    for (std::size_t i = 0; i < list->shape->code.size(); ++i) {
        list->entries[i].list = this;
        list->entries[i].index = i;
    }
    m_recordList = std::move(list);
}

void OvTevBinding::report(const std::string& error) {
    const OvTevCompiledComponent& compiled = *m_context->compiled;
    m_context->engine->report(compiled.fileName + ":" + std::to_string(m_line) + ":" +
                              std::to_string(m_column) + ": " + error);
}

void OvTevBinding::reportLoop() {
    const OvTevUnit& unit = m_context->compiled->unit;
    report("Binding loop detected for property \"" +
           unit.string(unit.functions[m_function].property) + "\"");
}

inline bool OvTevBinding::begin(OvTevReadTracker& runner) {
    if (runner.m_removed || !m_target.object) return false;
    if (runner.m_evaluating) {
        reportLoop();
        return false;
    }
    runner.m_evaluating = true;
    if (&runner == this) m_pendingError = false;
    ++bindingDepth.depth;
    // Each evaluation records its own reads: what a short-circuit skipped no longer counts.
    runner.m_read = 0;
    return true;
}

// False while the document settles: the error is kept back.
bool OvTevBinding::noteError(const std::string& error) {
    // While settling, the list is what the document evaluates again.
    if (m_context->engine->d_func()->settling) {
        m_pendingError = true;
        return false;
    }
    report(error);
    return true;
}

inline void OvTevBinding::end(OvTevReadTracker& runner, std::string& error, bool failed) {
    OvTevEngine* engine = m_context->engine;
    // An evaluation that failed gives its type's default value; a value the property refused
    // leaves it as it was.
    if (!error.empty() && noteError(error) && failed)
        engine->d_func()->writeDefault(m_target, &m_plan);
    if (engine->hasError()) engine->catchError();
    runner.m_evaluating = false;
    BindingDepth& depth = bindingDepth;
    if (--depth.depth == 0) runAfterBindings(depth);
}

void OvTevBinding::evaluate() {
    if (m_recordList) return evaluateList();
    if (!begin(*this)) return;
    const OvTevCompiledComponent& compiled = *m_context->compiled;
    OvTevEnginePrivate* d = m_context->engine->d_func();
    OvObject* scope = m_scope.data();
    std::string error;
    bool failed = false;
    // A function with an entry in the unit's binding table runs natively; a result of the
    // property's own type is written as it is.
    OvTevAotRun run;
    if (ovTevAotRun(m_context, scope, this, m_function, false, run)) {
        dropUnreadDependencies();
        if ((failed = !run.ok))
            error = std::move(run.error);
        else if (m_target.object && (run.undefined || !d->writeAsIs(m_target, run.value, &m_plan)))
            d->write(m_target, run.undefined ? OvTevValue() : OvTevConversion::toValue(run.value),
                     compiled.url, error, &m_written, &m_plan);
    } else {
        OvTevObjectResolver resolver(m_context, scope, this);
        OvTevEvaluation result = compiled.interpreter->evaluate(m_function, resolver);
        dropUnreadDependencies();
        if ((failed = !result.ok))
            error = std::move(result.error);
        else if (m_target.object)
            d->write(m_target, result.value, compiled.url, error, &m_written, &m_plan);
    }
    end(*this, error, failed);
}

bool OvTevBinding::evaluateEntryValue(Entry& entry, OvTevValue& value, std::string& error) {
    entry.m_read = 0;
    OvTevObjectResolver resolver(m_context, m_scope.data(), &entry);
    OvTevEvaluation result = m_context->compiled->interpreter->evaluate(
        m_function, m_recordList->shape->code[entry.index], resolver);
    entry.dropUnreadDependencies();
    if (!result.ok) {
        error = std::move(result.error);
        return false;
    }
    value = std::move(result.value);
    return true;
}

// The whole list: every entry evaluated (each recording its own reads), and the list written
// as the function would have made it. An entry that fails is reported and takes undefined, its
// own default; the others go on.
void OvTevBinding::evaluateList() {
    if (!begin(*this)) return;
    const OvTevCompiledComponent& compiled = *m_context->compiled;
    const OvTevRecordListShape& shape = *m_recordList->shape;
    std::string error;
    std::vector<OvTevValue> values(shape.code.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        Entry& entry = m_recordList->entries[i];
        if (entry.m_removed || entry.m_evaluating)
            return end(*this, error, false); // ended, or running
        entry.m_evaluating = true;
        std::string failure;
        if (!evaluateEntryValue(entry, values[i], failure)) {
            values[i] = OvTevValue();
            noteError(failure);
        }
        entry.m_evaluating = false;
    }
    if (m_target.object) {
        const OvTevValue list = compiled.interpreter->recordList(shape.code, values);
        m_context->engine->d_func()->write(m_target, list, compiled.url, error, &m_written,
                                           &m_plan);
    }
    end(*this, error, false);
}

// One entry: its value handed to the target alone, or the whole list written when the target
// holds another list.
void OvTevBinding::evaluateEntry(Entry& entry) {
    if (!begin(entry)) return;
    std::string error;
    OvTevValue value;
    // An entry that fails takes undefined, its own default.
    if (!evaluateEntryValue(entry, value, error)) value = OvTevValue();
    if (m_target.object) {
        // A truth value (a state's condition) is handed over without a variant made for it.
        static const OvVariant yes(true), no(false);
        const bool truth = value.type() == OvTevValue::Type::Bool;
        OvVariant other;
        if (!truth) OvTevConversion::assignPlainVariant(other, value);
        const OvVariant& handed = !truth ? other : value.boolean() ? yes : no;
        if (!m_recordList->target->setRecordValue(entry.index,
                                                  m_recordList->shape->keys[entry.index], handed)) {
            entry.m_evaluating = false; // the list evaluates this entry again
            evaluateList();
            entry.m_evaluating = true;
        }
    }
    end(entry, error, false);
}
