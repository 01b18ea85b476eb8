#pragma once
// T.StackView: a stack of pages of which the top one (`currentItem`) is shown, filling the
// view. `push` lays an item (or an item made from a component) on top, `pop` takes the top one
// off, `replace` swaps the top one, `clear` empties the stack at once. A push, pop or replace
// onto a shown page runs two transitions side by side, each with the moving page as its
// target: `pushEnter`/`pushExit`, `popEnter`/`popExit`, `replaceEnter`/`replaceExit`. `busy`
// holds while they run; an operation begun while busy first ends the running one. Without a
// transition the change shows at once. Items the view made from a component are destroyed when
// they leave the stack; items handed in are only hidden and released.

#include <orva/templates/ovsorncontrol.h>

#include <vector>

class OvSornTransition;

class OvSornStackView : public OvSornControl {
    OV_OBJECT
public:
    enum TransitionRole {
        PushEnter,
        PushExit,
        PopEnter,
        PopExit,
        ReplaceEnter,
        ReplaceExit,
        RoleCount
    };
    enum Signal {
        DepthChanged,
        CurrentItemChanged,
        BusyChanged,
        PushEnterChanged,
        PushExitChanged,
        PopEnterChanged,
        PopExitChanged,
        ReplaceEnterChanged,
        ReplaceExitChanged,
        SignalCount
    };

    explicit OvSornStackView(OvSornItem* parent = nullptr);
    ~OvSornStackView() override;

    int depth() const { return static_cast<int>(m_stack.size()); }
    OvSornItem* currentItem() const;
    bool isBusy() const { return m_busy; }
    OvSornTransition* transition(TransitionRole role) const { return m_transitions[role].data(); }
    void setTransition(TransitionRole role, OvSornTransition* transition);

    // `page` is an item or a component; the item placed on the stack, or null.
    OvSornItem* push(const OvVariant& page);
    // The item taken off, or null when the stack holds one item or none.
    OvSornItem* pop();
    // Replaces the top item (pushes onto an empty stack).
    OvSornItem* replace(const OvVariant& page);
    void clear();

protected:
    void layoutItems() override;

private:
    struct Page {
        OvPointer<OvSornItem> item;
        bool owned = false;
    };
    OvSornItem* adopt(const OvVariant& page, bool& owned);
    // Shows the change from `leaving` to the new top through the transitions of `enter` and
    // `enter + 1`; `discard` leaves the view once the change has been shown.
    void show(TransitionRole enter, OvSornItem* leaving, Page discard);
    void settle();
    void release(Page page);
    void setBusy(bool busy);
    void placeItem(OvSornItem* item);
    void notify(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    std::vector<Page> m_stack;
    std::vector<Page> m_leaving; // left the stack, shown leaving until the change settles
    OvPointer<OvSornTransition> m_transitions[RoleCount];
    std::vector<OvConnection> m_running;
    bool m_busy = false;
};
