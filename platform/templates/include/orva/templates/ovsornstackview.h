#pragma once
// T.StackView: a stack of pages of which the top one (`currentItem`) is shown, filling the
// view. `push` lays an item (or an item made from a component) on top, `pop` takes the top one
// off, `replace` swaps the top one, `clear` empties the stack at once. `push` and `replace` take
// a page, or an array of pages, each page optionally followed by an object of properties to set
// on it (given to a component as initial properties), and last an `Operation`: `Immediate`
// shows the change at once, the other transitions pick the pair of transitions to run
// (`Transition`, the default, runs the operation's own). A push, pop or replace
// onto a shown page runs two transitions side by side, each with the moving page as its
// target: `pushEnter`/`pushExit`, `popEnter`/`popExit`, `replaceEnter`/`replaceExit`. `busy`
// holds while they run; an operation begun while busy first ends the running one. Without a
// transition the change shows at once. Items the view made from a component are destroyed when
// they leave the stack; items handed in are only hidden and released. An item already on the
// stack, the view itself or an item that holds it is refused with a warning, and the operation
// leaves the stack as it was.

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
    enum Operation { Transition, Immediate, PushTransition, ReplaceTransition, PopTransition };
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

    // `arguments`: the pages (an item or a component, or an array of them, each optionally
    // followed by a properties object), then optionally the operation. The new top item, or
    // null when a page cannot be made (the stack is left as it was).
    OvSornItem* push(const std::vector<OvVariant>& arguments);
    OvSornItem* push(const OvVariant& page) { return push(std::vector<OvVariant>{page}); }
    // The item taken off, or null when the stack holds one item or none.
    OvSornItem* pop();
    // Replaces the top item by the pages (pushes onto an empty stack).
    OvSornItem* replace(const std::vector<OvVariant>& arguments);
    OvSornItem* replace(const OvVariant& page) { return replace(std::vector<OvVariant>{page}); }
    void clear();

protected:
    void layoutItems() override;

private:
    struct Page {
        OvPointer<OvSornItem> item;
        bool owned = false;
    };
    OvSornItem* adopt(const OvVariant& page, const OvVariantMap& properties, bool& owned);
    // Why an item handed in cannot become a page (null: it can): the view itself, one of the
    // view's ancestors, or an item on the stack or among the `pages` already taken.
    const char* refusal(const OvSornItem* item, const std::vector<Page>& pages) const;
    // The pages of `arguments` made into items, and the operation; false when one cannot be made
    // or is refused (with a warning saying that `verb` failed).
    bool adoptAll(const std::vector<OvVariant>& arguments, std::vector<Page>& pages, int& operation,
                  const char* verb);
    // Shows the change from `leaving` to the new top through the transitions of `enter` and
    // `enter + 1` (at once for RoleCount); `discard` leaves the view once it has been shown.
    void show(TransitionRole enter, OvSornItem* leaving, Page discard);
    static TransitionRole enterRole(int operation, TransitionRole own);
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
