#pragma once
// Chooses the image file for an item's `source`: a value interceptor that takes the base URL
// the engine writes (image folder URL followed by a base name), adds the active state words of
// `states`, a scale suffix and an extension, and writes the URL of the fitting file of the
// folder to the target instead. It chooses again when `states`, the base URL, the display's
// scale or (after OvSornImageFolder::invalidate) the folder changes.

#include <orva/core/ovobject.h>
#include <orva/core/ovvariant.h>
#include <orva/ostrelimpl/ovsornimagefolder.h>
#include <orva/ostrelimpl/ovsornimagematch.h>
#include <orva/tev/ovtevpropertyvalueinterceptor.h>
#include <orva/tev/ovtevrecordlisttarget.h>

#include <memory>

struct OvSornImageChoices;

class OvSornImageSelector : public OvObject,
                            public OvTevPropertyValueInterceptor,
                            public OvTevRecordListTarget {
    OV_OBJECT
public:
    enum Signal { SourceChanged, StatesChanged, UrlChanged, SignalCount };

    explicit OvSornImageSelector(OvObject* parent = nullptr);
    ~OvSornImageSelector() override;

    // The base URL as written.
    OvUrl source() const { return m_base; }
    void setSource(const OvUrl& base);
    // The state list: one-entry objects mapping a state word to its condition. Read back, the
    // conditions are truth values.
    OvList<OvVariant> states() const;
    void setStates(const OvList<OvVariant>& states);
    // The chosen file's URL; empty when the base has no file.
    OvUrl url() const { return currentUrl(); }
    // The chosen file's name, or empty.
    std::string fileName() const;

    void setTarget(OvObject* object, int propertyIndex) override;
    void write(const OvVariant& value) override;
    // One condition of the state list changed: `states`.
    int recordListProperty() const override;
    bool setRecordValue(std::size_t index, const OvString& word,
                        const OvVariant& condition) override;

    // Chooses again now (after the folder changed on disk, for instance).
    void refresh();

protected:
    // The file kinds this selector shows, most preferred first.
    virtual std::span<const OvSornImageMatch::Kind> kinds() const;

private:
    void rebuild();
    void choose();
    void writeTarget();
    const OvUrl& currentUrl() const;
    void notifySelector(Signal s) { OvMetaObject::activate(this, &staticMetaObject, s, nullptr); }

    OvUrl m_base;
    std::string m_folder; // URL text up to and including the last "/"
    std::string m_baseName;
    std::vector<OvString> m_wordKeys; // the state list's words, as given
    std::vector<std::string> m_words;
    OvSornImageMatch::WordSet m_active = 0;
    // The table of the base's files and their URLs, shared with selectors that ask the same.
    std::shared_ptr<const OvSornImageChoices> m_choices;
    unsigned m_generation = 0;
    bool m_tableValid = false;
    bool m_urlStale = false;
    int m_chosen = -1;
    // What the last choice was made for: a choice for the same words and scale is the same.
    bool m_picked = false;
    OvSornImageMatch::WordSet m_pickedActive = 0;
    double m_pickedScale = 0;
    OvPointer<OvObject> m_target;
    int m_targetProperty = -1;
    bool m_targetIsImage = false; // the target property is an image's `source`
};

// Picks ".9.png" files, and ".png" files where a variant has no nine-patch file.
class OvSornNinePatchImageSelector : public OvSornImageSelector {
    OV_OBJECT
public:
    using OvSornImageSelector::OvSornImageSelector;

protected:
    std::span<const OvSornImageMatch::Kind> kinds() const override;
};

// Picks ".webp" files for an AnimatedImage.
class OvSornAnimatedImageSelector : public OvSornImageSelector {
    OV_OBJECT
public:
    using OvSornImageSelector::OvSornImageSelector;

protected:
    std::span<const OvSornImageMatch::Kind> kinds() const override;
};
