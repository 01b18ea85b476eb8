#pragma once
// Small native types that engine tests build documents from.

#include <orva/core/ovobject.h>
#include <orva/tev/ovtevlistproperty.h>
#include <orva/tev/ovtevparserstatus.h>
#include <orva/tev/ovtevpropertyvalueinterceptor.h>
#include <orva/tev/ovtevrecordlisttarget.h>

#include <vector>

// Methods: `scaled(real)` gives width times the factor; `rename(string, bool)` sets the label,
// with "!" when the flag is set.
class FixtureNode : public OvObject {
    OV_OBJECT
public:
    explicit FixtureNode(OvObject* parent = nullptr) : OvObject(parent) {}

    double width() const { return m_width; }
    void setWidth(double w);
    void resetWidth() { setWidth(100); }
    OvString label() const { return m_label; }
    void setLabel(const OvString& l);
    bool flag() const { return m_flag; }
    void setFlag(bool f);
    FixtureNode* buddy() const { return m_buddy; }
    void setBuddy(FixtureNode* b);
    OvUrl source() const { return m_source; }
    void setSource(const OvUrl& u);
    OvList<OvVariant> items() const { return m_items; }
    void setItems(const OvList<OvVariant>& items);
    OvTevListProperty<OvObject> data() const;

    int widthWrites = 0;
    int itemsWrites = 0; // through setItems
    std::vector<OvObject*> nodes;

private:
    double m_width = 100;
    OvString m_label;
    bool m_flag = false;
    FixtureNode* m_buddy = nullptr;
    OvUrl m_source;
    OvList<OvVariant> m_items;
};

// Attached as `Tag`: a text that inherits nothing, made once per object.
class FixtureTag : public OvObject {
    OV_OBJECT
public:
    explicit FixtureTag(OvObject* parent) : OvObject(parent) { ++made; }
    OvString name() const { return m_name; }
    void setName(const OvString& n);
    static OvObject* attachTo(OvObject* owner) { return new FixtureTag(owner); }
    static inline int made = 0;

private:
    OvString m_name;
};

// A node whose type name also gives Tag's attached objects (`Tagged.name`).
class FixtureTaggedNode : public FixtureNode {
    OV_OBJECT
public:
    using FixtureNode::FixtureNode;
};

// Turns every URL written to its property into "<url>.seen".
class FixtureRewriter : public OvObject, public OvTevPropertyValueInterceptor {
    OV_OBJECT
public:
    explicit FixtureRewriter(OvObject* parent = nullptr) : OvObject(parent) {}
    void setTarget(OvObject* object, int propertyIndex) override {
        m_object = object;
        m_index = propertyIndex;
    }
    void write(const OvVariant& value) override;

private:
    OvObject* m_object = nullptr;
    int m_index = -1;
};

// A node whose `items`, a list of one-entry records, take one entry's value at a time.
class FixtureRecordListNode : public FixtureNode, public OvTevRecordListTarget {
    OV_OBJECT
public:
    using FixtureNode::FixtureNode;
    int recordListProperty() const override;
    bool setRecordValue(std::size_t index, const OvString& key, const OvVariant& value) override;

    int entryWrites = 0;
};

// A node that counts the engine's calls at its set-up, `StatusNode`.
class FixtureStatusNode : public FixtureNode, public OvTevParserStatus {
    OV_OBJECT
public:
    using FixtureNode::FixtureNode;
    void classBegin() override { ++begun; }
    void componentComplete() override { ++completed; }

    int begun = 0;
    int completed = 0;
};

class OvTevComponent;

// Makes its `delegate` when its document completes, as a view makes its items (`Maker`); an
// error is reported through the component's engine.
class FixtureMaker : public OvObject, public OvTevParserStatus {
    OV_OBJECT
public:
    explicit FixtureMaker(OvObject* parent = nullptr) : OvObject(parent) {}
    OvTevComponent* delegate() const { return m_delegate; }
    void setDelegate(OvTevComponent* d) { m_delegate = d; }
    void componentComplete() override;

private:
    OvTevComponent* m_delegate = nullptr;
};

void registerFixtureTypes();
