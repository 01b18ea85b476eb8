#pragma once
// A test fixture that runs small documents importing OrvaSorn and reads their objects back. A
// test fails on a warning it does not declare, and on engine messages it leaves in `messages`.

#include "messagelog.h"

#include <orva/tev/ovtevengine.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ViewDocument : public MessageChecked<> {
protected:
    ViewDocument() {
        engine.setMessageHandler([this](const std::string& m) { messages += m + "\n"; });
    }
    void TearDown() override { EXPECT_EQ(messages, "") << "engine messages no check took"; }
    // `imports` come before the document; OrvaSorn is always imported.
    OvObject* make(const std::string& body, const std::string& imports = {}) {
        std::string error;
        owned.reset(engine.createFromSource("import OrvaSorn\n" + imports + body,
                                            OvUrl("file:///views-test/doc.tev"), error));
        EXPECT_TRUE(owned) << error;
        return owned.get();
    }
    template <typename T> T* byId(const char* id) {
        return dynamic_cast<T*>(engine.objectById(owned.get(), id));
    }
    std::string print(OvObject* scope, const std::string& expression) {
        OvTevValue v;
        std::string error;
        if (!engine.evaluate(scope, expression, v, error)) return "error: " + error;
        return ovTevDisplayValue(v);
    }
    std::string print(const std::string& expression) { return print(owned.get(), expression); }
    void set(OvObject* object, const std::string& path, const OvTevValue& value) {
        std::string error;
        EXPECT_TRUE(engine.setProperty(object, path, value, error)) << path << ": " << error;
    }

    OvTevEngine engine;
    std::unique_ptr<OvObject> owned;
    std::string messages; // what the engine reported; a test clears what it checked
};
