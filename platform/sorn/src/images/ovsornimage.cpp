#include <orva/sorn/ovsornimage.h>

#include <orva/core/ovwarning.h>

#include <orva/gui/ovimagereader.h>
#include <orva/sorn/ovsornpainter.h>

#include "imagefill.h"

const OvMetaObject OvSornImage::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornImage", &OvSornItem::staticMetaObject);
    b.classInfo("TEV.Element", "Image");
    b.enumerator("Status",
                 {{"Null", Null}, {"Ready", Ready}, {"Loading", Loading}, {"Error", Error}});
    b.enumerator("FillMode", {{"Stretch", Stretch},
                              {"PreserveAspectFit", PreserveAspectFit},
                              {"PreserveAspectCrop", PreserveAspectCrop},
                              {"Tile", Tile},
                              {"TileVertically", TileVertically},
                              {"TileHorizontally", TileHorizontally},
                              {"Pad", Pad}});
    b.signal("sourceChanged");
    b.signal("fillModeChanged");
    b.signal("statusChanged");
    using I = OvSornImage;
    b.property<I, OvUrl, &I::source>("source", &I::setSource, "sourceChanged");
    OvMetaObject::PropertyData fill;
    fill.name = "fillMode";
    fill.type = &OvMetaType::fromType<int>;
    fill.flags |= OvMetaObject::Writable | OvMetaObject::EnumOrFlag;
    fill.notifySignal = 1;
    fill.read = [](const OvObject* o, void* v) {
        *static_cast<int*>(v) = static_cast<const I*>(o)->fillMode();
    };
    fill.write = [](OvObject* o, const void* v) {
        static_cast<I*>(o)->setFillMode(static_cast<FillMode>(*static_cast<const int*>(v)));
    };
    b.property(std::move(fill));
    OvMetaObject::PropertyData status;
    status.name = "status";
    status.type = &OvMetaType::fromType<int>;
    status.flags |= OvMetaObject::EnumOrFlag;
    status.notifySignal = 2;
    status.read = [](const OvObject* o, void* v) {
        *static_cast<int*>(v) = static_cast<const I*>(o)->status();
    };
    b.property(std::move(status));
    return b.build();
}();
OV_OBJECT_IMPL(OvSornImage, OvSornItem)

OvSornImage::OvSornImage(OvSornItem* parent) : OvSornItem(parent) {}

void OvSornImage::setSource(const OvUrl& source) {
    assignSource(source, nullptr);
}

void OvSornImage::setPreparedSource(const OvImageReader::PreparedUrl& source) {
    assignSource(source.url(), &source);
}

void OvSornImage::assignSource(const OvUrl& source, const OvImageReader::PreparedUrl* prepared) {
    if (source == m_source && !(source.isEmpty() && m_status != Null)) return;
    m_source = source;
    notifyImage(SourceChanged);
    load(prepared);
}

void OvSornImage::setFillMode(FillMode mode) {
    if (mode < Stretch || mode > Pad || mode == m_fillMode) return;
    m_fillMode = mode;
    notifyImage(FillModeChanged);
}

void OvSornImage::load(const OvImageReader::PreparedUrl* prepared) {
    Status status = Null;
    m_error.clear();
    m_picture = OvImage();
    if (!m_source.isEmpty()) {
        OvImageReader::Result r = prepared && prepared->url() == m_source
                                      ? OvImageReader::read(*prepared)
                                      : OvImageReader::read(m_source);
        if (r.ok()) {
            m_picture = std::move(r.image);
            status = Ready;
        } else {
            m_error = r.message;
            status = Error;
            const std::string where = m_source.toString().toStdString();
            ovWarningOnce("picture:" + where, "cannot load image " + where + ": " + r.message);
        }
    }
    pictureChanged();
    if (status != m_status) {
        m_status = status;
        notifyImage(StatusChanged);
    }
}

void OvSornImage::pictureChanged() {
    if (m_picture.isNull()) {
        setImplicitSize(0, 0);
        return;
    }
    const double dpr = m_picture.devicePixelRatio();
    setImplicitSize(m_picture.width() / dpr, m_picture.height() / dpr);
}

void OvSornImage::paint(OvSornPainter& painter) const {
    if (m_picture.isNull()) return;
    OvSornPrivate::paintFilled(painter, m_picture, m_fillMode, width(), height());
}
