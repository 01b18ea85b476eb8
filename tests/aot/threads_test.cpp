// The cache hook from sixteen threads at once: after the registry is built, lookups only read.

#include "support.h"

#include <orva/tev/ovtevregistration.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(AotThreads, HookLookupsFromSixteenThreads) {
    auto engine = aotMakeEngine();
    std::string error;
    std::unique_ptr<OvObject> control(aotMakeControl(*engine, "Button", error));
    ASSERT_NE(control, nullptr) << error;
    const std::vector<std::string> names = aotUnitNames();
    std::vector<OvUrl> urls;
    for (const std::string& name : names)
        urls.emplace_back(aotUnitUrl(name).c_str());
    std::vector<const OvTevPrivate::CachedTevUnit*> expected;
    for (const OvUrl& url : urls)
        expected.push_back(OvTevPrivate::findCachedTevUnit(url));

    std::atomic<int> go{0}, mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t)
        threads.emplace_back([&, t] {
            ++go;
            while (go.load() < 16)
                std::this_thread::yield();
            for (int round = 0; round < 200; ++round) {
                const std::size_t i = std::size_t(t + round) % urls.size();
                if (OvTevPrivate::findCachedTevUnit(urls[i]) != expected[i]) ++mismatches;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    for (const auto* record : expected)
        EXPECT_NE(record, nullptr);
}
