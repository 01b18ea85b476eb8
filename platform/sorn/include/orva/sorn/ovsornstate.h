#pragma once
// An item's named states (`states`), the current one (`state`, "" for the default state) and the
// transitions that show a change between them (`transitions`). A State becomes current while
// its `when` holds (the first such state in the list wins); when none holds, a state entered
// so returns to the default state. A change of state stops the transition that runs and starts
// the first one in the list that serves the change, from the values reached so far.

#include <orva/core/ovobject.h>
#include <orva/tev/ovtevlistproperty.h>
#include <orva/tev/ovtevparserstatus.h>

#include <functional>
#include <vector>

class OvSornStateGroup;
class OvSornTransition;

class OvSornState : public OvObject, public OvTevParserStatus {
    OV_OBJECT
public:
    enum Signal { NameChanged, WhenChanged, SignalCount };
    explicit OvSornState(OvObject* parent = nullptr);

    OvString name() const { return m_name; }
    void setName(const OvString& name);
    bool when() const { return m_when; }
    void setWhen(bool when);
    // While the engine sets the state's document up, its `when` does not yet count.
    bool isSettingUp() const { return m_settingUp; }

    void classBegin() override { m_settingUp = true; }
    void componentComplete() override;

private:
    friend class OvSornStateGroup;
    OvString m_name;
    bool m_when = false;
    bool m_settingUp = false;
    OvPointer<OvSornStateGroup> m_group;
};

class OvSornStateGroup : public OvObject {
    OV_OBJECT
public:
    // `changed` is called after every change of the current state.
    explicit OvSornStateGroup(std::function<void()> changed);
    ~OvSornStateGroup() override;

    OvString state() const { return m_state; }
    // Enters the named state ("" the default); a name no state has is ignored.
    void setState(const OvString& name);

    OvTevListProperty<OvObject> stateList();
    OvTevListProperty<OvObject> transitionList();

    // Takes the state `when` conditions again (called when one changes).
    void update();

private:
    static void added(OvObject* owner, OvSornState* state);
    void enter(const OvString& name, bool byWhen);

    std::function<void()> m_changed;
    std::vector<OvPointer<OvSornState>> m_states;
    std::vector<OvPointer<OvSornTransition>> m_transitions;
    OvPointer<OvSornTransition> m_running;
    OvString m_state = "";
    bool m_byWhen = false; // whether the current state was entered through its `when`
};
