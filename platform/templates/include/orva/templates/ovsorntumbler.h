#pragma once
// T.Tumbler: a drum of `model` entries, `visibleItemCount` of them in view (at least 1), the
// `currentIndex` one in the middle; with `wrap` the entries go round. Its content item is
// usually a TumblerView (registered by OrvaSorn.Controls.impl), which makes one `delegate`
// instance per entry and lays them along its `path`, the current one at the path's middle
// and each slot 1 / (visibleItemCount + 1) of its length further. The attached
// `Tumbler.displacement` of an instance is its signed distance from the current entry, in
// entries; `Tumbler.tumbler` is the control.

#include <orva/sorn/ovsornmodelentry.h>
#include <orva/templates/ovsorncontrol.h>

class OvSornPath;

class OvSornTumbler : public OvSornControl {
    OV_OBJECT
public:
    enum Signal {
        ModelChanged,
        CountChanged,
        CurrentIndexChanged,
        VisibleItemCountChanged,
        WrapChanged,
        DelegateChanged,
        SignalCount
    };
    explicit OvSornTumbler(OvSornItem* parent = nullptr);

    OvVariant model() const { return m_model; }
    void setModel(const OvVariant& model);
    int count() const { return m_count; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    int visibleItemCount() const { return m_visibleItemCount; }
    void setVisibleItemCount(int count);
    bool wraps() const { return m_wrap; }
    void setWrap(bool wrap);
    OvTevComponent* delegate() const { return m_delegate; }
    void setDelegate(OvTevComponent* delegate);

    // The signed distance of entry `index` from the current one, the shorter way round when
    // the entries wrap.
    double displacement(int index) const;

private:
    void applyCurrentIndex();
    void notifyTumbler(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    OvVariant m_model;
    int m_count = 0, m_currentIndex = -1, m_requestedIndex = 0, m_visibleItemCount = 5;
    bool m_wrap = true;
    OvTevComponent* m_delegate = nullptr;
};

class OvSornTumblerView : public OvSornItem {
    OV_OBJECT
public:
    enum Signal { ModelChanged, DelegateChanged, PathChanged, LayoutChanged, SignalCount };
    explicit OvSornTumblerView(OvSornItem* parent = nullptr);

    OvVariant model() const { return m_items.model(); }
    void setModel(const OvVariant& model);
    OvTevComponent* delegate() const { return m_items.delegate(); }
    void setDelegate(OvTevComponent* delegate);
    OvSornPath* path() const { return m_path.data(); }
    void setPath(OvSornPath* path);

    // The control whose content item the view is, if any.
    OvSornTumbler* tumbler() const;
    // The index of a delegate instance, or -1.
    int indexOf(const OvObject* item) const;

private:
    void rebuild();
    void layout();
    void watchTumbler();

    OvSornModelItems m_items;
    OvPointer<OvSornPath> m_path;
    OvConnection m_pathChanged;
    std::vector<OvConnection> m_tumblerWatch;
};

class OvSornTumblerAttached : public OvObject {
    OV_OBJECT
public:
    enum Signal { DisplacementChanged, SignalCount };
    explicit OvSornTumblerAttached(OvObject* owner);
    ~OvSornTumblerAttached() override;
    // The attached objects of the view's instances.
    static std::vector<OvSornTumblerAttached*> of(const OvSornTumblerView* view);

    OvSornTumbler* tumbler() const;
    double displacement() const;
    void update() { OvMetaObject::activate(this, &staticMetaObject, DisplacementChanged, nullptr); }

    static OvObject* attachedProperties(OvObject* owner);

private:
    OvSornTumblerView* view() const;
    OvPointer<OvObject> m_owner;
};

// Registers TumblerView in OrvaSorn.Controls.impl.
void ovSornRegisterTumblerView();
