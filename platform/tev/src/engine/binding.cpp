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

// A list binding split into its entries, or one of the entries.
struct OvTevBinding::RecordList {
    OvTevRecordListTarget* target = nullptr; // the target object's, alive while it is
    // Of the list: its entries' code and bindings, in the list's order.
    std::vector<OvTevInterpreter::RecordListEntry> code;
    std::vector<std::unique_ptr<OvTevBinding>> entries;
    // Of an entry: its list, place, code and key, and the last value handed over.
    OvTevBinding* list = nullptr;
    std::size_t index = 0;
    OvTevInterpreter::RecordListEntry entry;
    OvString key;
    OvVariant value;
};

OvTevBinding::OvTevBinding(OvTevContext* context, uint32_t function, OvObject* scope,
                           OvTevPropertyTarget target, uint32_t line, uint32_t column)
    : m_context(context), m_function(function), m_scope(scope), m_target(std::move(target)),
      m_line(line), m_column(column) {}

OvTevBinding::~OvTevBinding() {
    clearDependencies();
    removeFromTarget();
}

void OvTevBinding::removeFromTarget() {
    if (m_removed) return;
    m_removed = true;
    clearDependencies();
    if (m_recordList) {
        for (const auto& entry : m_recordList->entries)
            entry->removeFromTarget();
        if (m_recordList->list) return; // an entry is not the target's binding
    }
    OvTevEnginePrivate* d = m_context->engine->d_func();
    if (OvTevObjectData* data = d->findData(m_target.object.data())) {
        auto key = std::make_pair(m_target.propertyIndex, m_target.member);
        auto it = data->bindings.find(key);
        if (it != data->bindings.end() && it->second == this) data->bindings.erase(it);
    }
}

void OvTevBinding::clearDependencies() {
    for (const Link& link : m_links)
        OvObject::disconnect(link.connection);
    m_reads.clear();
    m_links.clear();
    m_read = 0;
}

void OvTevBinding::dropUnread() {
    // A few reads of earlier runs stay connected but blocked, so that a condition that goes
    // back finds its connection made; the rest are ended.
    constexpr std::size_t kept = 8;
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

void OvTevBinding::connectDependency(std::size_t index) {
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

void OvTevBinding::addOtherDependency(const OvObject* object, int notifySignal) {
    if (notifySignal < 0 || m_removed) return;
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
    auto* target = dynamic_cast<OvTevRecordListTarget*>(object);
    if (!target || target->recordListProperty() != m_target.propertyIndex) return;
    if (m_context->engine->d_func()->interceptorOf(object, m_target.propertyIndex)) return;
    // A function with a native entry runs natively, whole.
    if (const OvTevAotUnitState* aot = m_context->compiled->aot.get();
        aot && m_function < aot->entries.size() && aot->entries[m_function])
        return;
    const OvTevInterpreter& interpreter = *m_context->compiled->interpreter;
    std::vector<OvTevInterpreter::RecordListEntry> code = interpreter.recordListEntries(m_function);
    if (code.empty()) return;
    auto list = std::make_unique<RecordList>();
    list->target = target;
    for (std::size_t i = 0; i < code.size(); ++i) {
        auto entry = std::make_unique<OvTevBinding>(m_context, m_function, m_scope.data(), m_target,
                                                    m_line, m_column);
        entry->m_recordList = std::make_unique<RecordList>();
        RecordList& part = *entry->m_recordList;
        part.target = target;
        part.list = this;
        part.index = i;
        part.entry = code[i];
        part.key = OvString(interpreter.recordKey(code[i]).text());
        list->entries.push_back(std::move(entry));
    }
    list->code = std::move(code);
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

inline bool OvTevBinding::begin() {
    if (m_removed || !m_target.object) return false;
    if (m_evaluating) {
        reportLoop();
        return false;
    }
    m_evaluating = true;
    ++bindingDepth.depth;
    // Each evaluation records its own reads: what a short-circuit skipped no longer counts.
    m_read = 0;
    return true;
}

inline void OvTevBinding::end(std::string& error) {
    OvTevEngine* engine = m_context->engine;
    m_pendingError.clear();
    if (!error.empty()) {
        if (engine->d_func()->settling) {
            // The list is what the settling document evaluates again.
            OvTevBinding* owner = m_recordList && m_recordList->list ? m_recordList->list : this;
            owner->m_pendingError = error;
        } else {
            report(error);
        }
    }
    if (engine->hasError()) engine->catchError();
    m_evaluating = false;
    BindingDepth& depth = bindingDepth;
    if (--depth.depth == 0) runAfterBindings(depth);
}

void OvTevBinding::evaluate() {
    if (m_recordList) {
        if (m_recordList->list)
            evaluateEntry();
        else
            evaluateList();
        return;
    }
    if (!begin()) return;
    const OvTevCompiledComponent& compiled = *m_context->compiled;
    OvTevEnginePrivate* d = m_context->engine->d_func();
    OvObject* scope = m_scope.data();
    std::string error;
    // A function with an entry in the unit's binding table runs natively; a result of the
    // property's own type is written as it is.
    OvTevAotRun run;
    if (ovTevAotRun(m_context, scope, this, m_function, false, run)) {
        dropUnreadDependencies();
        if (!run.ok)
            error = std::move(run.error);
        else if (m_target.object && (run.undefined || !d->writeAsIs(m_target, run.value, &m_plan)))
            d->write(m_target, run.undefined ? OvTevValue() : OvTevConversion::toValue(run.value),
                     compiled.url, error, &m_written, &m_plan);
    } else {
        OvTevObjectResolver resolver(m_context, scope, this);
        OvTevEvaluation result = compiled.interpreter->evaluate(m_function, resolver);
        dropUnreadDependencies();
        if (!result.ok)
            error = std::move(result.error);
        else if (m_target.object)
            d->write(m_target, result.value, compiled.url, error, &m_written, &m_plan);
    }
    end(error);
}

bool OvTevBinding::evaluateEntryValue(OvTevValue& value, std::string& error) {
    m_read = 0;
    OvTevObjectResolver resolver(m_context, m_scope.data(), this);
    OvTevEvaluation result =
        m_context->compiled->interpreter->evaluate(m_function, m_recordList->entry, resolver);
    dropUnreadDependencies();
    if (!result.ok) {
        error = std::move(result.error);
        return false;
    }
    value = std::move(result.value);
    return true;
}

// The whole list: every entry evaluated (each recording its own reads), up to the first that
// fails, and the list written as the function would have made it.
void OvTevBinding::evaluateList() {
    if (!begin()) return;
    const OvTevCompiledComponent& compiled = *m_context->compiled;
    std::string error;
    std::vector<OvTevValue> values(m_recordList->entries.size());
    bool ok = true;
    for (std::size_t i = 0; ok && i < values.size(); ++i) {
        OvTevBinding& entry = *m_recordList->entries[i];
        if (entry.m_removed || entry.m_evaluating) return end(error); // ended, or evaluating now
        entry.m_evaluating = true;
        ok = entry.evaluateEntryValue(values[i], error);
        entry.m_evaluating = false;
    }
    if (ok && m_target.object) {
        const OvTevValue list = compiled.interpreter->recordList(m_recordList->code, values);
        m_context->engine->d_func()->write(m_target, list, compiled.url, error, &m_written,
                                           &m_plan);
    }
    end(error);
}

// One entry: its value handed to the target alone, or the whole list written when the target
// holds another list.
void OvTevBinding::evaluateEntry() {
    if (!begin()) return;
    std::string error;
    OvTevValue value;
    if (evaluateEntryValue(value, error) && m_target.object) {
        RecordList& part = *m_recordList;
        OvTevConversion::assignPlainVariant(part.value, value);
        if (!part.target->setRecordValue(part.index, part.key, part.value)) {
            m_evaluating = false; // the list evaluates this entry again
            part.list->evaluateList();
            m_evaluating = true;
        }
    }
    end(error);
}
