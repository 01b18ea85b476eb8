#include "support.h"

#include <orva/controlsimpl/ovsorniconlabel.h>
#include <orva/gui/ovdisplay.h>
#include <orva/sorn/ovsornsoftwarerenderer.h>
#include <orva/sorn/ovsorntext.h>
#include <orva/templates/ovsorntemplatesmodule.h>

#include <gtest/gtest.h>

#include <filesystem>

LabelsEngine::LabelsEngine(double devicePixelRatio, MessageLog& log) {
    ovSornRegisterTemplatesModule();
    ovSornRegisterControlsImplModule();
    OvDisplay::instance()->setDevicePixelRatio(devicePixelRatio);
    m_engine = std::make_unique<OvTevEngine>();
    log.watch(*m_engine);
    m_engine->importPaths().append(OSTREL_BUILD_IMPORT_DIR);
}

LabelsEngine::~LabelsEngine() {
    // Done by hand so that the scale changes back only after the roots and then the engine are
    // gone.
    m_roots.clear();
    m_engine.reset();
    OvDisplay::instance()->setDevicePixelRatio(1);
}

OvSornItem* LabelsEngine::load(const std::string& file) {
    std::string error;
    const auto path = std::filesystem::absolute(file).string();
    OvObject* root = m_engine->create(OvUrl::fromLocalFile(OvString::fromUtf8(path)), error);
    EXPECT_NE(root, nullptr) << file << ": " << error;
    // Ownership is taken before the cast: a root that is no item is still freed, while the caller
    // gets null.
    if (root) m_roots.emplace_back(root);
    return ovobject_cast<OvSornItem*>(root);
}

OvSornItem* LabelsEngine::make(const std::string& body) {
    const std::string source = "import OrvaSorn\nimport OrvaSorn.Controls.Ostrel\n" + body;
    std::string error;
    OvObject* root =
        m_engine->createFromSource(source, OvUrl(OvString("file:///labels-test/Test.tev")), error);
    EXPECT_NE(root, nullptr) << error;
    if (root) m_roots.emplace_back(root);
    return ovobject_cast<OvSornItem*>(root);
}

std::vector<OvSornItem*> itemTree(OvSornItem* root) {
    std::vector<OvSornItem*> items{root};
    // The list is its own queue, giving breadth-first order. An index is used because push_back
    // may invalidate iterators.
    for (std::size_t i = 0; i < items.size(); ++i)
        for (OvSornItem* child : items[i]->childItems())
            items.push_back(child);
    return items;
}

bool shown(const OvSornItem* item) {
    for (; item; item = item->parentItem())
        if (!item->isVisible()) return false;
    return true;
}

bool drawnElided(OvSornText* text, double devicePixelRatio) {
    const auto elide = text->elide();
    const auto alignment = text->horizontalAlignment();
    auto draw = [&] {
        return OvSornSoftwareRenderer::render(text, text->x() + text->width(),
                                              text->y() + text->height(), devicePixelRatio, 0);
    };
    // Under centre or right alignment the start of a line depends on its width, so the pictures
    // could differ by position as well.
    text->setHorizontalAlignment(OvSornText::AlignLeft);
    const OvImage asItIs = draw();
    text->setElide(OvSornText::ElideNone);
    const OvImage whole = draw();
    // The caller's item gets its own settings back.
    text->setElide(elide);
    text->setHorizontalAlignment(alignment);
    return !(asItIs == whole);
}
