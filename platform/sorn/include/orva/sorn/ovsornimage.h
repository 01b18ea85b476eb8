#pragma once
// An item that shows a picture read from its `source` URL.

#include <orva/core/ovurl.h>
#include <orva/gui/ovimage.h>
#include <orva/gui/ovimagereader.h>
#include <orva/sorn/ovsornitem.h>

class OvSornImage : public OvSornItem {
    OV_OBJECT
public:
    enum Status { Null, Ready, Loading, Error };
    enum FillMode {
        Stretch,
        PreserveAspectFit,
        PreserveAspectCrop,
        Tile,
        TileVertically,
        TileHorizontally,
        Pad
    };
    enum Signal { SourceChanged, FillModeChanged, StatusChanged, SignalCount };

    explicit OvSornImage(OvSornItem* parent = nullptr);

    const OvUrl& source() const { return m_source; }
    // Reads the picture at once; an empty URL gives Null, a failed read Error.
    void setSource(const OvUrl& source);
    // The same for a URL whose cache key the caller keeps, for URLs set again and again.
    void setPreparedSource(const OvImageReader::PreparedUrl& source);
    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);
    Status status() const { return m_status; }

    const OvImage& picture() const { return m_picture; }
    // The reason of the last failed read; empty otherwise.
    const std::string& errorString() const { return m_error; }

    void paint(OvSornPainter& painter) const override;

protected:
    // Called after every read, with the new picture in place and before `status` changes; sets
    // the implicit size to the picture in logical pixels.
    virtual void pictureChanged();
    // The picture, for subclasses that read it in place.
    OvImage& mutablePicture() { return m_picture; }
    void notifyImage(Signal signal) {
        OvMetaObject::activate(this, &staticMetaObject, signal, nullptr);
    }

private:
    void assignSource(const OvUrl& source, const OvImageReader::PreparedUrl* prepared);
    void load(const OvImageReader::PreparedUrl* prepared);

    OvUrl m_source;
    OvImage m_picture;
    std::string m_error;
    FillMode m_fillMode = Stretch;
    Status m_status = Null;
};
