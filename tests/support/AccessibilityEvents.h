#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>

#include <dlfcn.h>

#include <utility>
#include <vector>

namespace TestSupport {

// Records the accessibility events that a screen reader would be told of. Qt hands them on only while
// its platform accessibility is active, which a screen reader on the desktop's bus switches on; the
// offscreen platform has none to ask, so the recorder switches it on itself, through the same
// platform calls that Qt's own accessibility tests make (they are private API, looked up by name).
class AccessibilityEvents {
public:
    // Starts recording; false when this Qt does not offer the switch.
    [[nodiscard]] static bool Start() {
        using Integration = void*;
        auto** integration = static_cast<Integration*>(
            dlsym(RTLD_DEFAULT, "_ZN22QGuiApplicationPrivate20platform_integrationE"));
        auto accessibility = reinterpret_cast<void* (*)(const void*)>(
            dlsym(RTLD_DEFAULT, "_ZNK20QPlatformIntegration13accessibilityEv"));
        auto setActive = reinterpret_cast<void (*)(void*, bool)>(
            dlsym(RTLD_DEFAULT, "_ZN22QPlatformAccessibility9setActiveEb"));
        if (!integration || !*integration || !accessibility || !setActive)
            return false;
        void* platform = accessibility(*integration);
        if (!platform)
            return false;
        setActive(platform, true);
        QAccessible::installUpdateHandler(&record);
        return QAccessible::isActive();
    }

    static void Clear() { recorded().clear(); }

    // How often the object's name was announced as changed since the last Clear.
    [[nodiscard]] static int NameChanges(const QObject* object) {
        int count = 0;
        for (const auto& [source, type] : recorded())
            if (source == object && type == QAccessible::NameChanged)
                ++count;
        return count;
    }

private:
    static std::vector<std::pair<QPointer<QObject>, QAccessible::Event>>& recorded() {
        static std::vector<std::pair<QPointer<QObject>, QAccessible::Event>> events;
        return events;
    }
    static void record(QAccessibleEvent* event) { recorded().emplace_back(event->object(), event->type()); }
};

} // namespace TestSupport
