#include <orva/sorn/ovsornitemview.h>

#include <orva/sorn/ovsornanimationclock.h>
#include <orva/sorn/ovsornmodelentry.h>
#include <orva/tev/ovtevengine.h>

#include <algorithm>
#include <cmath>

const OvMetaObject OvSornItemView::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornItemView", &OvSornFlickable::staticMetaObject);
    b.enumerator("HighlightRangeMode", {{"NoHighlightRange", NoHighlightRange},
                                        {"ApplyRange", ApplyRange},
                                        {"StrictlyEnforceRange", StrictlyEnforceRange}});
    for (const char* s :
         {"modelChanged", "delegateChanged", "countChanged", "currentIndexChanged",
          "currentItemChanged", "highlightRangeChanged", "highlightMoveDurationChanged"})
        b.signal(s);
    using V = OvSornItemView;
    b.property<V, OvVariant, &V::model>("model", &V::setModel, "modelChanged");
    b.property<V, OvTevComponent*, &V::delegate>("delegate", &V::setDelegate, "delegateChanged");
    b.property<V, int, &V::count>("count", nullptr, "countChanged");
    b.property<V, int, &V::currentIndex>("currentIndex", &V::setCurrentIndex,
                                         "currentIndexChanged");
    b.property<V, OvSornItem*, &V::currentItem>("currentItem", nullptr, "currentItemChanged");
    b.property<V, int, &V::highlightRangeMode>("highlightRangeMode", &V::setHighlightRangeMode,
                                               "highlightRangeChanged", nullptr,
                                               OvMetaObject::EnumOrFlag);
    b.property<V, double, &V::preferredHighlightBegin>(
        "preferredHighlightBegin", &V::setPreferredHighlightBegin, "highlightRangeChanged");
    b.property<V, double, &V::preferredHighlightEnd>(
        "preferredHighlightEnd", &V::setPreferredHighlightEnd, "highlightRangeChanged");
    b.property<V, int, &V::highlightMoveDuration>(
        "highlightMoveDuration", &V::setHighlightMoveDuration, "highlightMoveDurationChanged");
    b.method("itemAt",
             [](OvObject* o, void** argv) {
                 OvSornItem* item = static_cast<V*>(o)->itemAt(*static_cast<int*>(argv[1]));
                 if (argv[0]) *static_cast<OvSornItem**>(argv[0]) = item;
             },
             &OvMetaType::fromType<OvSornItem*>, {&OvMetaType::fromType<int>});
    return b.build();
}();
OV_OBJECT_IMPL(OvSornItemView, OvSornFlickable)

OvSornItemView::OvSornItemView(OvSornItem* parent) : OvSornFlickable(parent) {
    const int offset = OvSornItem::staticMetaObject.methodOffset();
    for (int signal : {WidthChanged, HeightChanged})
        OvObject::connect(this, offset + signal, this, [this](void**) { relayout(); });
}

OvSornItemView::~OvSornItemView() {
    OvObject::disconnect(m_move.clock);
    for (const OvConnection& c : m_itemConnections)
        OvObject::disconnect(c);
    m_items.clear();
}

void OvSornItemView::setModel(const OvVariant& model) {
    if (!m_items.setModel(OvSornModelEntry::accept(model, this, "model"))) return;
    notifyView(ModelChanged);
    regenerate();
}

void OvSornItemView::setDelegate(OvTevComponent* delegate) {
    if (!m_items.setDelegate(delegate)) return;
    notifyView(DelegateChanged);
    regenerate();
}

void OvSornItemView::setCurrentIndex(int index) {
    m_currentIndexSet = true;
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    notifyView(CurrentIndexChanged);
    notifyView(CurrentItemChanged);
    followCurrent(true);
}

void OvSornItemView::setHighlightRangeMode(int mode) {
    if (mode == m_rangeMode) return;
    m_rangeMode = mode;
    notifyView(HighlightRangeChanged);
    followCurrent(false);
}

void OvSornItemView::setPreferredHighlightBegin(double begin) {
    if (begin == m_rangeBegin) return;
    m_rangeBegin = begin;
    notifyView(HighlightRangeChanged);
    followCurrent(false);
}

void OvSornItemView::setPreferredHighlightEnd(double end) {
    if (end == m_rangeEnd) return;
    m_rangeEnd = end;
    notifyView(HighlightRangeChanged);
    followCurrent(false);
}

void OvSornItemView::setHighlightMoveDuration(int milliseconds) {
    if (milliseconds == m_moveDuration) return;
    m_moveDuration = milliseconds;
    notifyView(HighlightMoveDurationChanged);
}

void OvSornItemView::componentComplete() {
    m_complete = true;
    regenerate();
}

void OvSornItemView::regenerate() {
    if (!m_complete) return; // the whole document is set up first
    const int before = count();
    for (const OvConnection& c : m_itemConnections)
        OvObject::disconnect(c);
    m_itemConnections.clear();
    m_items.rebuild(contentItem(), contentItem(), true);
    watchItems();
    if (count() != before) notifyView(CountChanged);
    if (!m_currentIndexSet && m_currentIndex < 0 && count() > 0) {
        m_currentIndex = 0;
        notifyView(CurrentIndexChanged);
    }
    if (before > 0 || count() > 0) notifyView(CurrentItemChanged); // the items are new
    relayout();
}

// A new size of an item moves the items after it.
void OvSornItemView::watchItems() {
    const int offset = OvSornItem::staticMetaObject.methodOffset();
    for (const OvPointer<OvSornItem>& p : m_items.items()) {
        if (OvSornItem* item = p.data()) {
            for (int signal : {WidthChanged, HeightChanged})
                m_itemConnections.push_back(
                    OvObject::connect(item, offset + signal, this, [this](void**) { relayout(); }));
        }
    }
}

void OvSornItemView::relayout() {
    if (!m_complete || m_layingOut) return;
    m_layingOut = true;
    layoutItems();
    m_layingOut = false;
    if (m_rangeMode != NoHighlightRange) {
        followCurrent(false);
    } else if (!m_move.clock) {
        // A view that grew or lost content shows no room past the content's end.
        const double end = std::max(0.0, contentExtent() - viewExtent());
        if (viewPosition() > end) setViewPosition(end);
    }
}

void OvSornItemView::followCurrent(bool animate) {
    const OvSornItem* current = currentItem();
    if (!m_complete || !current) return;
    const double start = itemStart(current), extent = itemExtent(current);
    const double position = m_move.clock ? m_move.to : viewPosition();
    double target = position;
    switch (m_rangeMode) {
    case StrictlyEnforceRange:
        target = start - m_rangeBegin;
        break;
    case ApplyRange:
        if (start < position + m_rangeBegin)
            target = start - m_rangeBegin;
        else if (start + extent > position + m_rangeEnd)
            target = start + extent - m_rangeEnd;
        break;
    default:
        if (start < position)
            target = start;
        else if (start + extent > position + viewExtent())
            target = start + extent - viewExtent();
        break;
    }
    // Only the strict range may move the content past its ends.
    if (m_rangeMode != StrictlyEnforceRange)
        target = std::clamp(target, 0.0, std::max(0.0, contentExtent() - viewExtent()));
    if (std::isnan(target)) return;
    OvObject::disconnect(m_move.clock);
    m_move.clock = OvConnection();
    if (!animate || m_moveDuration <= 0 || target == viewPosition()) {
        setViewPosition(target);
        return;
    }
    m_move.from = viewPosition();
    m_move.to = target;
    m_move.elapsed = 0;
    m_move.duration = m_moveDuration;
    OvSornAnimationClock* clock = OvSornAnimationClock::instance();
    m_move.clock =
        OvObject::connect(clock, clock->metaObject()->indexOfSignal("advanced"), this,
                          [this](void** argv) { stepMove(*static_cast<double*>(argv[1])); });
}

void OvSornItemView::stepMove(double milliseconds) {
    m_move.elapsed += milliseconds;
    const double t = std::min(1.0, m_move.elapsed / m_move.duration);
    const double from = m_move.from, to = m_move.to;
    if (t >= 1) {
        OvObject::disconnect(m_move.clock);
        m_move.clock = OvConnection();
    }
    setViewPosition(from + (to - from) * t);
}
