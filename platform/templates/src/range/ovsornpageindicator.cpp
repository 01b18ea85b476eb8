#include <orva/templates/ovsornpageindicator.h>

#include <orva/sorn/ovsornmodelentry.h>
#include <orva/tev/ovtevengine.h>

#include <functional>

const OvMetaObject OvSornPageIndicator::staticMetaObject = [] {
    using P = OvSornPageIndicator;
    OvMetaObjectBuilder b("OvSornPageIndicator", &OvSornControl::staticMetaObject);
    b.classInfo("TEV.Element", "PageIndicator");
    for (const char* s :
         {"countChanged", "currentIndexChanged", "interactiveChanged", "delegateChanged"})
        b.signal(s);
    b.property<P, int, &P::count>("count", &P::setCount, "countChanged");
    b.property<P, int, &P::currentIndex>("currentIndex", &P::setCurrentIndex,
                                         "currentIndexChanged");
    b.property<P, bool, &P::isInteractive>("interactive", &P::setInteractive, "interactiveChanged");
    b.property<P, OvTevComponent*, &P::delegate>("delegate", &P::setDelegate, "delegateChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornPageIndicator, OvSornControl)

OvSornPageIndicator::OvSornPageIndicator(OvSornItem* parent) : OvSornControl(parent) {
    applyTheme();
}

void OvSornPageIndicator::setCount(int count) {
    // Past the limit of a model the indicator shows no pages.
    if (count < 0 || !OvSornModelEntry::accept(count, this, "count").isValid()) count = 0;
    if (count == m_count) return;
    m_count = count;
    notifyIndicator(CountChanged);
}

// Any index is kept, also one outside the pages: it marks no page.
void OvSornPageIndicator::setCurrentIndex(int index) {
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    notifyIndicator(CurrentIndexChanged);
}

void OvSornPageIndicator::setInteractive(bool interactive) {
    if (interactive == m_interactive) return;
    m_interactive = interactive;
    if (!interactive) press(-1);
    notifyIndicator(InteractiveChanged);
}

void OvSornPageIndicator::setDelegate(OvTevComponent* delegate) {
    if (delegate == m_delegate.data()) return;
    m_delegate = delegate;
    notifyIndicator(DelegateChanged);
}

void OvSornPageIndicator::press(int index) {
    if (!m_interactive || index < 0 || index >= m_count) index = -1;
    if (index == m_pressed) return;
    m_pressed = index;
    markPressed();
}

void OvSornPageIndicator::release() {
    const int pressed = m_pressed;
    press(-1);
    if (pressed >= 0) setCurrentIndex(pressed);
}

// The page items are the items below the content item that were made from a model entry.
void OvSornPageIndicator::markPressed() {
    std::function<void(OvSornItem*)> visit = [&](OvSornItem* item) {
        for (OvSornItem* child : item->childItems()) {
            if (OvSornModelEntry* entry = OvSornModelEntry::of(child))
                entry->setPressed(entry->index() == m_pressed);
            else
                visit(child);
        }
    };
    if (OvSornItem* content = contentItem()) visit(content);
}
