#include "enginedata.h"
#include "resolver.h"
#include "valueconversion.h"

#include "aot/aotstate.h"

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

void OvTevBinding::dropUnreadDependencies() {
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

void OvTevBinding::keepLastReads(std::uint32_t count) {
    if (m_removed || m_read != 0 || count > m_reads.size()) return;
    for (std::size_t i = 0; i < count; ++i)
        if (!m_links[i].ready()) connectDependency(i);
    m_read = count;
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

void OvTevBinding::evaluate() {
    if (m_removed || !m_target.object) return;
    OvTevEngine* engine = m_context->engine;
    const OvTevCompiledComponent& compiled = *m_context->compiled;
    auto where = [&] {
        return compiled.fileName + ":" + std::to_string(m_line) + ":" + std::to_string(m_column) +
               ": ";
    };
    if (m_evaluating) {
        const OvTevUnit::Function& function = compiled.unit.functions[m_function];
        engine->report(where() + "Binding loop detected for property \"" +
                       compiled.unit.string(function.property) + "\"");
        return;
    }
    m_evaluating = true;
    BindingDepth& depth = bindingDepth;
    ++depth.depth;
    // Each evaluation records its own reads: what a short-circuit skipped no longer counts.
    m_read = 0;
    OvTevEnginePrivate* d = engine->d_func();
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
    m_pendingError.clear();
    if (!error.empty()) {
        if (d->settling)
            m_pendingError = error;
        else
            engine->report(where() + error);
    }
    if (engine->hasError()) engine->catchError();
    m_evaluating = false;
    if (--depth.depth == 0) runAfterBindings(depth);
}
