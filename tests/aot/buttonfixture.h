#pragma once
// A Button made from its compiled unit by an engine of its own, for fixtures to derive from; a
// test fails on any message it does not declare.

#include "messagelog.h"
#include "support.h"

#include <orva/core/ovobject.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

template <typename Base = ::testing::Test> class AotButtonFixture : public MessageChecked<Base> {
protected:
    void SetUp() override {
        engine = aotMakeEngine();
        this->messageLog.watch(*engine);
        std::string error;
        control.reset(aotMakeControl(*engine, "Button", error));
        ASSERT_NE(control, nullptr) << error;
    }

    std::unique_ptr<OvTevEngine> engine;
    std::unique_ptr<OvObject> control;
};
