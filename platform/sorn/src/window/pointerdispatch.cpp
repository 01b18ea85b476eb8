#include "pointerdispatch.h"

#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornpointerhandler.h>
#include <orva/sorn/ovsornwindow.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Maps the item's points to its parent's, as the renderer draws it: position, then scale about
// the centre, then the transforms, the first of the list applied first. A window is the root of
// what it shows and keeps its own points.
OvSornMatrix toParent(const OvSornItem* item) {
    if (ovobject_cast<const OvSornWindow*>(item)) return {};
    OvSornMatrix m = OvSornMatrix::translation(item->x(), item->y());
    if (item->scale() != 1) {
        const double cx = item->width() / 2, cy = item->height() / 2;
        m = m * OvSornMatrix::translation(cx, cy) *
            OvSornMatrix::scaling(item->scale(), item->scale()) *
            OvSornMatrix::translation(-cx, -cy);
    }
    const auto& transforms = item->transforms();
    for (auto it = transforms.rbegin(); it != transforms.rend(); ++it)
        m = m * (*it)->matrix();
    return m;
}

std::optional<OvSornMatrix> inverted(const OvSornMatrix& m) {
    const double det = m.xx * m.yy - m.xy * m.yx;
    if (!std::isfinite(det) || det == 0) return std::nullopt;
    OvSornMatrix inv{m.yy / det, -m.yx / det, -m.xy / det, m.xx / det, 0, 0};
    inv.x0 = -(inv.xx * m.x0 + inv.xy * m.y0);
    inv.y0 = -(inv.yx * m.x0 + inv.yy * m.y0);
    return inv;
}

bool contains(const OvSornItem* item, const OvSornPointerEvent& e) {
    return e.x >= 0 && e.y >= 0 && e.x < item->width() && e.y < item->height();
}

template <typename T> bool holds(const std::vector<OvPointer<T>>& list, const T* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const OvPointer<T>& p) { return p.data() == object; });
}

} // namespace

bool OvSornPointerDispatch::reachable(const OvSornItem* item) const {
    return item && item->window() == m_window && item->isEffectivelyVisible() && item->isEnabled();
}

bool OvSornPointerDispatch::map(const OvSornItem* item, double x, double y,
                                OvSornPointerEvent& event) const {
    OvSornMatrix toScene;
    const OvSornItem* i = item;
    for (; i && i != m_window; i = i->parentItem())
        toScene = toParent(i) * toScene;
    if (i != m_window) return false;
    const std::optional<OvSornMatrix> fromScene = inverted(toScene);
    if (!fromScene) return false;
    event.sceneX = x;
    event.sceneY = y;
    event.x = fromScene->xx * x + fromScene->xy * y + fromScene->x0;
    event.y = fromScene->yx * x + fromScene->yy * y + fromScene->y0;
    return true;
}

// Topmost first: the reverse of drawing order, children above the item (z >= 0) before it and
// those below it after it. A clipping item hides the points of its children outside itself.
void OvSornPointerDispatch::collect(OvSornItem* item, const OvSornMatrix& parentToScene, double x,
                                    double y, std::vector<Hit>& hits) const {
    if (!item->isVisible() || !item->isEnabled()) return;
    const OvSornMatrix toScene = parentToScene * toParent(item);
    const std::optional<OvSornMatrix> fromScene = inverted(toScene);
    if (!fromScene) return;
    OvSornPointerEvent event;
    event.sceneX = x;
    event.sceneY = y;
    event.x = fromScene->xx * x + fromScene->xy * y + fromScene->x0;
    event.y = fromScene->yx * x + fromScene->yy * y + fromScene->y0;
    const bool inside = contains(item, event);
    if (item->clip() && !inside) return;
    const std::vector<OvSornItem*> children = item->paintOrderChildItems();
    auto above = std::find_if(children.begin(), children.end(),
                              [](const OvSornItem* c) { return c->z() >= 0; });
    for (auto it = children.end(); it != above;)
        collect(*--it, toScene, x, y, hits);
    if (inside) hits.push_back({item, event});
    for (auto it = above; it != children.begin();)
        collect(*--it, toScene, x, y, hits);
}

std::vector<OvSornPointerDispatch::Hit> OvSornPointerDispatch::hitTest(double x, double y) const {
    std::vector<Hit> hits;
    if (std::isfinite(x) && std::isfinite(y)) collect(m_window, OvSornMatrix{}, x, y, hits);
    return hits;
}

std::vector<OvSornItem*> OvSornPointerDispatch::itemsAt(double x, double y) const {
    std::vector<OvSornItem*> items;
    for (const Hit& hit : hitTest(x, y))
        items.push_back(hit.item.data());
    return items;
}

std::vector<OvSornItem*> OvSornPointerDispatch::hoveredItems() const {
    std::vector<OvSornItem*> items;
    for (const OvPointer<OvSornItem>& item : m_hovered)
        if (item) items.push_back(item.data());
    return items;
}

bool OvSornPointerDispatch::press(double x, double y) {
    const std::vector<Hit> hits = hitTest(x, y);
    hover(hits);
    if (m_pressed) return m_grabber || !m_handlers.empty();
    m_pressed = true;
    for (const Hit& hit : hits) {
        for (OvSornPointerHandler* h : OvSornPointerHandler::handlersOf(hit.item.data())) {
            OvPointer<OvSornPointerHandler> handler(h);
            const OvSornPointerGrab grab = handler->pointerPressEvent(hit.event);
            if (grab == OvSornPointerGrab::None || !handler) continue;
            m_handlers.push_back(handler);
            if (grab == OvSornPointerGrab::Exclusive) return true;
            if (!hit.item) break;
        }
        if (OvSornItem* item = hit.item.data();
            reachable(item) && item->pointerPressEvent(hit.event)) {
            m_grabber = item;
            return true;
        }
    }
    return !m_handlers.empty();
}

void OvSornPointerDispatch::dropUnreachable() {
    std::vector<OvPointer<OvSornPointerHandler>> kept;
    for (const OvPointer<OvSornPointerHandler>& handler : m_handlers) {
        if (!handler) continue;
        if (reachable(handler->parentItem()))
            kept.push_back(handler);
        else
            handler->pointerCancelEvent();
    }
    m_handlers = std::move(kept);
    if (m_grabber && !reachable(m_grabber.data())) {
        OvSornItem* lost = m_grabber.data();
        m_grabber.clear();
        lost->pointerCancelEvent();
    }
}

void OvSornPointerDispatch::move(double x, double y) {
    hover(hitTest(x, y));
    if (!m_pressed) return;
    dropUnreachable();
    const std::vector<OvPointer<OvSornPointerHandler>> handlers = m_handlers;
    OvSornPointerEvent event;
    for (const OvPointer<OvSornPointerHandler>& handler : handlers)
        if (handler && map(handler->parentItem(), x, y, event)) handler->pointerMoveEvent(event);
    if (OvPointer<OvSornItem> item = m_grabber; item && map(item.data(), x, y, event))
        item->pointerMoveEvent(event);
}

void OvSornPointerDispatch::release(double x, double y) {
    if (m_pressed) {
        dropUnreachable();
        const std::vector<OvPointer<OvSornPointerHandler>> handlers = std::move(m_handlers);
        const OvPointer<OvSornItem> item = m_grabber;
        m_handlers.clear();
        m_grabber.clear();
        m_pressed = false;
        OvSornPointerEvent event;
        for (const OvPointer<OvSornPointerHandler>& handler : handlers)
            if (handler && map(handler->parentItem(), x, y, event))
                handler->pointerReleaseEvent(event);
        if (item && map(item.data(), x, y, event)) item->pointerReleaseEvent(event);
    }
    hover(hitTest(x, y));
}

void OvSornPointerDispatch::leave() {
    hover({});
}

// The hovered items are those under the point down to the first that accepts hover, and
// below that only its parent items; their handlers are hovered with them.
void OvSornPointerDispatch::hover(const std::vector<Hit>& hits) {
    std::vector<const Hit*> now;
    const OvSornItem* accepting = nullptr;
    auto holdsAccepting = [&accepting](const OvSornItem* item) {
        for (const OvSornItem* i = accepting; i; i = i->parentItem())
            if (i == item) return true;
        return false;
    };
    for (const Hit& hit : hits) {
        if (!hit.item || (accepting && !holdsAccepting(hit.item.data()))) continue;
        now.push_back(&hit);
        if (!accepting && hit.item->acceptsHover()) accepting = hit.item.data();
    }
    std::vector<OvPointer<OvSornItem>> items;
    std::vector<OvPointer<OvSornPointerHandler>> handlers;
    for (const Hit* hit : now) {
        items.push_back(hit->item);
        for (OvSornPointerHandler* handler : OvSornPointerHandler::handlersOf(hit->item.data()))
            handlers.push_back(handler);
    }
    const std::vector<OvPointer<OvSornItem>> before = std::exchange(m_hovered, items);
    const std::vector<OvPointer<OvSornPointerHandler>> handlersBefore =
        std::exchange(m_hoveredHandlers, handlers);
    for (const OvPointer<OvSornPointerHandler>& handler : handlersBefore)
        if (handler && !holds(handlers, handler.data())) handler->hoverChanged(false);
    for (const OvPointer<OvSornItem>& item : before)
        if (item && !holds(items, item.data())) item->hoverLeaveEvent();
    for (const Hit* hit : now) {
        if (!hit->item) continue;
        if (holds(before, hit->item.data()))
            hit->item->hoverMoveEvent(hit->event);
        else
            hit->item->hoverEnterEvent(hit->event);
    }
    for (const OvPointer<OvSornPointerHandler>& handler : handlers)
        if (handler && !holds(handlersBefore, handler.data())) handler->hoverChanged(true);
}
