#pragma once
// Makes one instance of its delegate per model entry and puts them into its own parent item,
// right after itself, in model order. A new model or delegate replaces every instance;
// `itemsChanged` follows each time the instances have been made anew (a container that takes
// them as its items listens to it).

#include <orva/sorn/ovsornitem.h>
#include <orva/sorn/ovsornmodelentry.h>
#include <orva/tev/ovtevparserstatus.h>

#include <functional>
#include <vector>

class OvSornRepeater : public OvSornItem, public OvTevParserStatus {
    OV_OBJECT
public:
    enum Signal { ModelChanged, DelegateChanged, CountChanged, ItemsChanged, SignalCount };

    explicit OvSornRepeater(OvSornItem* parent = nullptr);

    // A count, a list or an object (see OvSornModelEntry::entriesOf).
    OvVariant model() const { return m_items.model(); }
    void setModel(const OvVariant& model);
    OvTevComponent* delegate() const { return m_items.delegate(); }
    void setDelegate(OvTevComponent* delegate);
    int count() const { return m_items.count(); }
    // The instance made for entry `index`, or null.
    OvSornItem* itemAt(int index) const { return m_items.at(index); }
    // The instances made now, in model order.
    std::vector<OvSornItem*> madeItems() const;
    // Hands `take` the instances made now, again each time the repeater has made them anew, and
    // none when it is destroyed (they go with it). The connections, which end with `receiver`,
    // are added to `connections`.
    void follow(const OvObject* receiver, std::function<void(const std::vector<OvSornItem*>&)> take,
                std::vector<OvConnection>& connections);

    void componentComplete() override;

private:
    void regenerate();
    void followParent();
    void notify(Signal signal) { OvMetaObject::activate(this, &staticMetaObject, signal, nullptr); }

    OvSornModelItems m_items;
    bool m_complete = false;
};
