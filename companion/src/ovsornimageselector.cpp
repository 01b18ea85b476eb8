#include <orva/ostrelimpl/ovsornimageselector.h>

#include <orva/gui/ovdisplay.h>
#include <orva/gui/ovimagereader.h>
#include <orva/sorn/ovsornimage.h>

#include <mutex>
#include <unordered_map>

using OvSornImageMatch::Kind;

struct OvSornImageChoices {
    OvSornImageMatch::Table table;
    // By file of the table, each URL with its picture cache key: a switch builds no key.
    std::vector<OvImageReader::PreparedUrl> urls;
};

namespace {

using Choices = OvSornImageChoices;

// One table per folder, listing, base name, state words and kinds, with its files' URLs made
// once, shared by every selector that asks for it (every control of a kind asks for the same).
// Dropped when the folders' generation changes. Safe from any thread.
std::shared_ptr<const Choices> sharedChoices(const std::string& folder,
                                             const OvSornImageFolder::Listing& files,
                                             unsigned generation, const std::string& base,
                                             const std::vector<std::string>& words,
                                             std::span<const Kind> kinds) {
    struct Entry {
        OvSornImageFolder::Listing files; // keeps the listing, and so its address, alive
        std::shared_ptr<const Choices> choices;
    };
    static std::mutex lock;
    static std::unordered_map<std::string, Entry> tables;
    static unsigned tablesGeneration = 0;
    constexpr std::size_t mostTables = 1024; // past this the cache starts over
    std::string key =
        std::to_string(reinterpret_cast<std::uintptr_t>(files.get())) + '\0' + folder + '\0' + base;
    for (const std::string& w : words)
        key += '\0' + w;
    key += '\1';
    for (Kind k : kinds)
        key += char('0' + int(k));
    std::lock_guard guard(lock);
    if (tablesGeneration != generation || tables.size() >= mostTables) {
        tables.clear();
        tablesGeneration = generation;
    }
    Entry& entry = tables[key];
    if (!entry.choices) {
        auto made = std::make_shared<Choices>();
        made->table = OvSornImageMatch::buildTable(*files, base, words, kinds);
        made->urls.reserve(made->table.files.size());
        for (const OvSornImageMatch::File& file : made->table.files)
            made->urls.emplace_back(OvUrl(OvString::fromUtf8(folder + file.name)));
        entry.files = files;
        entry.choices = std::move(made);
    }
    return entry.choices;
}

std::shared_ptr<const Choices> noChoices() {
    static const auto empty = std::make_shared<const Choices>();
    return empty;
}

} // namespace

const OvMetaObject OvSornImageSelector::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornImageSelector", &OvObject::staticMetaObject);
    b.classInfo("TEV.Element", "ImageSelector");
    b.signal("sourceChanged");
    b.signal("statesChanged");
    b.signal("urlChanged");
    using S = OvSornImageSelector;
    b.property<S, OvUrl, &S::source>("source", &S::setSource, "sourceChanged");
    b.property<S, OvList<OvVariant>, &S::states>("states", &S::setStates, "statesChanged");
    b.property<S, OvUrl, &S::url>("url", nullptr, "urlChanged");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornImageSelector, OvObject)

const OvMetaObject OvSornNinePatchImageSelector::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornNinePatchImageSelector", &OvSornImageSelector::staticMetaObject);
    b.classInfo("TEV.Element", "NinePatchImageSelector");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornNinePatchImageSelector, OvSornImageSelector)

const OvMetaObject OvSornAnimatedImageSelector::staticMetaObject = [] {
    OvMetaObjectBuilder b("OvSornAnimatedImageSelector", &OvSornImageSelector::staticMetaObject);
    b.classInfo("TEV.Element", "AnimatedImageSelector");
    return b.build();
}();
OV_OBJECT_IMPL(OvSornAnimatedImageSelector, OvSornImageSelector)

std::span<const Kind> OvSornImageSelector::kinds() const {
    static constexpr Kind k[] = {Kind::Plain};
    return k;
}

std::span<const Kind> OvSornNinePatchImageSelector::kinds() const {
    static constexpr Kind k[] = {Kind::NinePatch, Kind::Plain};
    return k;
}

std::span<const Kind> OvSornAnimatedImageSelector::kinds() const {
    static constexpr Kind k[] = {Kind::Animation};
    return k;
}

OvSornImageSelector::OvSornImageSelector(OvObject* parent) : OvObject(parent) {
    OvDisplay* display = OvDisplay::instance();
    OvObject::connect(display, display->metaObject()->indexOfSignal("devicePixelRatioChanged"),
                      this, [this](void**) { choose(); });
}

OvSornImageSelector::~OvSornImageSelector() = default;

std::string OvSornImageSelector::fileName() const {
    return m_chosen >= 0 ? m_choices->table.files[std::size_t(m_chosen)].name : std::string();
}

void OvSornImageSelector::setSource(const OvUrl& base) {
    if (base == m_base && m_tableValid) return;
    m_base = base;
    const std::string text = base.toString().toStdString();
    const std::size_t slash = text.rfind('/');
    m_folder = slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
    m_baseName = slash == std::string::npos ? text : text.substr(slash + 1);
    m_tableValid = false;
    notifySelector(SourceChanged);
    choose();
}

void OvSornImageSelector::setStates(const OvList<OvVariant>& states) {
    // The engine hands a new list whenever a condition changes; most often only the
    // conditions differ, and the words (and so the table) stay.
    std::size_t n = 0;
    bool sameWords = true;
    OvSornImageMatch::WordSet active = 0;
    for (const OvVariant& entry : states) {
        const OvVariantMap* map = entry.get<OvVariantMap>();
        OvVariantMap converted;
        if (!map) {
            converted = entry.toMap();
            map = &converted;
        }
        for (const auto& [word, condition] : *map) {
            if (n >= OvSornImageMatch::maxWords) break;
            if (n >= m_wordKeys.size() || m_wordKeys[n] != word) {
                if (sameWords) m_wordKeys.resize(n);
                sameWords = false;
                m_wordKeys.push_back(word);
            }
            if (condition.toBool()) active |= OvSornImageMatch::WordSet(1) << n;
            ++n;
        }
    }
    if (n != m_wordKeys.size()) {
        m_wordKeys.resize(n);
        sameWords = false;
    }
    if (!sameWords) {
        m_words.clear();
        for (const OvString& w : m_wordKeys)
            m_words.push_back(w.toStdString());
        m_tableValid = false;
    }
    m_active = active;
    notifySelector(StatesChanged);
    choose();
}

int OvSornImageSelector::recordListProperty() const {
    static const int index = staticMetaObject.indexOfProperty("states");
    return index;
}

bool OvSornImageSelector::setRecordValue(std::size_t index, const OvString& word,
                                         const OvVariant& condition) {
    if (index >= OvSornImageMatch::maxWords) return true; // a word past those a set holds
    if (index >= m_wordKeys.size() || m_wordKeys[index] != word) return false;
    const OvSornImageMatch::WordSet bit = OvSornImageMatch::WordSet(1) << index;
    const OvSornImageMatch::WordSet active = condition.toBool() ? m_active | bit : m_active & ~bit;
    if (active == m_active) return true;
    m_active = active;
    notifySelector(StatesChanged);
    choose();
    return true;
}

OvList<OvVariant> OvSornImageSelector::states() const {
    OvList<OvVariant> list;
    for (std::size_t i = 0; i < m_wordKeys.size(); ++i) {
        OvVariantMap entry;
        entry[m_wordKeys[i]] = OvVariant(bool(m_active >> i & 1));
        list.append(OvVariant(entry));
    }
    return list;
}

const OvUrl& OvSornImageSelector::currentUrl() const {
    static const OvUrl none;
    return m_chosen >= 0 ? m_choices->urls[std::size_t(m_chosen)].url() : none;
}

void OvSornImageSelector::setTarget(OvObject* object, int propertyIndex) {
    m_target = object;
    m_targetProperty = propertyIndex;
    static const int imageSource = OvSornImage::staticMetaObject.indexOfProperty("source");
    m_targetIsImage = propertyIndex == imageSource && ovobject_cast<OvSornImage*>(object);
    writeTarget();
}

void OvSornImageSelector::write(const OvVariant& value) {
    setSource(value.toUrl());
}

void OvSornImageSelector::refresh() {
    m_tableValid = false;
    choose();
}

void OvSornImageSelector::rebuild() {
    m_generation = OvSornImageFolder::generation();
    m_choices = noChoices();
    // The next choice is written even if it keeps the index: the table behind it is new.
    m_urlStale = m_chosen >= 0;
    m_chosen = -1;
    m_picked = false;
    m_tableValid = true;
    if (m_baseName.empty()) return;
    const OvSornImageFolder::Listing files = OvSornImageFolder::files(m_folder);
    m_choices = sharedChoices(m_folder, files, m_generation, m_baseName, m_words, kinds());
    if (m_choices->table.files.empty()) OvSornImageFolder::warnNoFile(m_folder, m_baseName);
}

void OvSornImageSelector::choose() {
    if (!m_tableValid || m_generation != OvSornImageFolder::generation()) rebuild();
    const double scale = OvDisplay::instance()->devicePixelRatio();
    if (m_picked && m_pickedActive == m_active && m_pickedScale == scale) return;
    m_picked = true;
    m_pickedActive = m_active;
    m_pickedScale = scale;
    const OvSornImageMatch::File* file =
        OvSornImageMatch::choose(m_choices->table, m_active, scale);
    const int chosen = file ? int(file - m_choices->table.files.data()) : -1;
    if (chosen == m_chosen && !m_urlStale) return;
    m_chosen = chosen;
    m_urlStale = false;
    notifySelector(UrlChanged);
    writeTarget();
}

void OvSornImageSelector::writeTarget() {
    OvObject* target = m_target.data();
    if (!target || m_targetProperty < 0) return;
    if (m_targetIsImage && m_chosen >= 0) {
        const std::shared_ptr<const OvSornImageChoices> choices = m_choices; // kept while read
        static_cast<OvSornImage*>(target)->setPreparedSource(choices->urls[std::size_t(m_chosen)]);
        return;
    }
    const OvMetaType type = target->metaObject()->propertyType(m_targetProperty);
    const OvUrl& url = currentUrl();
    if (type == OvMetaType::fromType<OvUrl>()) {
        OvMetaObject::writeProperty(target, m_targetProperty, &url);
    } else if (type == OvMetaType::fromType<OvString>()) {
        const OvString text = url.toString();
        OvMetaObject::writeProperty(target, m_targetProperty, &text);
    } else if (type == OvMetaType::fromType<OvVariant>()) {
        const OvVariant value(url);
        OvMetaObject::writeProperty(target, m_targetProperty, &value);
    }
}
