#pragma once
// The attached style object `Ostrel`: the image folder `path` of an object subtree and its
// URL `url`. A path set on an object is its own; until then it follows its attached parent's,
// or the process-wide default.

#include <orva/controls/ovsornattachedpropertypropagator.h>
#include <orva/core/ovmetatype.h>
#include <orva/core/ovurl.h>
#include <orva/tev/ovtevlistproperty.h>

class OvSornOstrelStyle : public OvSornAttachedPropertyPropagator {
    OV_OBJECT
public:
    explicit OvSornOstrelStyle(OvObject* parent = nullptr);
    ~OvSornOstrelStyle() override;

    // The engine's attached-properties function: a new style object owned by `object`.
    static OvSornOstrelStyle* createAttached(OvObject* object);

    OvString path() const { return m_path; }
    void setPath(const OvString& path);
    void resetPath();
    OvUrl url() const;
    bool hasExplicitPath() const { return m_explicitPath; }

    // Signal 0: `path` and with it `url` changed.
    void pathChanged();

protected:
    void onAttachedParentSet(OvSornAttachedPropertyPropagator* attachedParent,
                             OvSornAttachedPropertyPropagator* oldAttachedParent) override;

private:
    static void static_metacall(OvObject* object, OvMetaObject::Call call, int id, void** argv);
    void resolveConfiguredPath();
    // The object this style is attached to, for warnings: its type and name.
    std::string describedOwner() const;
    void adoptPath(const OvString& path);
    void pushPathToChildren();

    bool m_explicitPath = false;
    OvString m_path;
};

OV_DECLARE_METATYPE(OvTevListProperty<OvSornOstrelStyle>, "OvTevListProperty<OvSornOstrelStyle>")
