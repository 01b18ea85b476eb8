#pragma once
// T.Tumbler: a drum of `model` entries, `visibleItemCount` of them in view (at least 1), the
// `currentIndex` one in the middle; with `wrap` the entries go round. Its content item is
// usually a TumblerView (registered by OrvaSorn.Controls.impl), which makes one `delegate`
// instance per entry and lays them along its `path`, the current one at the path's middle
// and each slot 1 / (visibleItemCount + 1) of its length further. Each instance is centred on
// its point of the path; one that sets its own width or height keeps it, else it is as wide
// as the view and as high as its implicit height. The attached
// `Tumbler.displacement` of an instance is its signed distance from the current entry, in
// entries; `Tumbler.tumbler` is the control.

#include <orva/sorn/ovsornmodelentry.h>
#include <orva/templates/ovsorncontrol.h>
#include <orva/tev/ovtevparserstatus.h>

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

class OvSornTumblerAttached;

// The instances are made once the view's document is complete (its size and path set), and
// again for each new model or delegate.
class OvSornTumblerView : public OvSornItem, public OvTevParserStatus {
    OV_OBJECT
public:
    enum Signal { ModelChanged, DelegateChanged, PathChanged, LayoutChanged, SignalCount };
    explicit OvSornTumblerView(OvSornItem* parent = nullptr);
    ~OvSornTumblerView() override;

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

    void componentComplete() override;

private:
    friend class OvSornTumblerAttached;
    void rebuild();
    void layout();
    void watchTumbler();

    OvSornModelItems m_items;
    OvPointer<OvSornPath> m_path;
    OvConnection m_pathChanged;
    std::vector<OvConnection> m_tumblerWatch;
    // The attached objects of the instances, in no order (each knows its place).
    std::vector<OvSornTumblerAttached*> m_attached;
    bool m_complete = false;
};

// Attached to an instance of a view's delegate, it joins the view's list of attached objects
// for as long as both live; the view tells it when the layout may have moved it.
class OvSornTumblerAttached : public OvObject {
    OV_OBJECT
public:
    enum Signal { DisplacementChanged, SignalCount };
    explicit OvSornTumblerAttached(OvObject* owner);
    ~OvSornTumblerAttached() override;

    OvSornTumbler* tumbler() const;
    double displacement() const;
    // Notifies when the displacement or the tumbler differ from what they were last time.
    void update();

    static OvObject* attachedProperties(OvObject* owner);

private:
    friend class OvSornTumblerView;
    OvPointer<OvObject> m_owner;
    OvSornTumblerView* m_view = nullptr; // null once the view has gone
    std::size_t m_slot = 0;              // the place in the view's list
    double m_lastDisplacement = 0;
    OvSornTumbler* m_lastTumbler = nullptr;
};

// Registers TumblerView in OrvaSorn.Controls.impl.
void ovSornRegisterTumblerView();
