#pragma once
// Objects that want to know when the engine has finished setting them up derive from this.

class OvTevParserStatus {
public:
    virtual ~OvTevParserStatus() = default;
    // Before the first property of the object is set.
    virtual void classBegin() {}
    // After every property and binding of the object's document has been set.
    virtual void componentComplete() {}
};
