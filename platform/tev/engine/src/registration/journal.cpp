#include "registrationdata.h"

namespace OvTevPrivate {

RegistrationData& registrationData() {
    static RegistrationData* data = new RegistrationData;
    return *data;
}

void journal(std::string line) {
    RegistrationData& d = registrationData();
    void (*listener)(const char*) = nullptr;
    {
        std::lock_guard guard(d.lock);
        if (!d.journalEnabled) return;
        listener = d.journalListener;
        d.journal.push_back(line);
    }
    if (listener) listener(line.c_str());
}

std::vector<std::string> registrationJournal() {
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    return d.journal;
}

void clearRegistrationJournal() {
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    d.journal.clear();
}

void setRegistrationJournalEnabled(bool enabled) {
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    d.journalEnabled = enabled;
}

void setRegistrationJournalListener(void (*listener)(const char*)) {
    RegistrationData& d = registrationData();
    std::lock_guard guard(d.lock);
    d.journalListener = listener;
}

void noteInRegistrationJournal(std::string_view line) {
    journal(std::string(line));
}

} // namespace OvTevPrivate
