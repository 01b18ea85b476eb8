#pragma once
// Validators of what an input may hold. `IntValidator` accepts integers from `bottom` to `top`:
// an optional sign and decimal digits. Its bounds are 32-bit integers; numbers written to them
// convert as the language converts a number to a 32-bit integer.

#include <orva/core/ovobject.h>
#include <orva/core/ovstring.h>

#include <cstdint>

class OvSornValidator : public OvObject {
    OV_OBJECT
public:
    enum State { Invalid, Intermediate, Acceptable };
    enum Signal { LocaleChanged, ChangedSignal, SignalCount };

    explicit OvSornValidator(OvObject* parent = nullptr);

    // `Intermediate`: not acceptable as it stands, but more typing may make it so.
    virtual State validate(const OvString& input) const = 0;

    OvString locale() const { return m_locale; }
    void setLocale(const OvString& locale);

protected:
    void notifyChanged();

private:
    OvString m_locale;
};

class OvSornIntValidator : public OvSornValidator {
    OV_OBJECT
public:
    enum Signal { BottomChanged, TopChanged, SignalCount };

    explicit OvSornIntValidator(OvObject* parent = nullptr);

    int bottom() const { return m_bottom; }
    void setBottom(int bottom);
    int top() const { return m_top; }
    void setTop(int top);

    State validate(const OvString& input) const override;

private:
    int m_bottom = INT32_MIN;
    int m_top = INT32_MAX;
};
