// The base exception class: a message, an error code (default E_FAIL) and an inner exception.
#pragma once

#include "runtime/ExceptionInterfaces.h"
#include "runtime/Object.h"

class Exception : public Object, public virtual IException {
    PACELOT_OBJECT(Exception)
public:
    Exception();
    explicit Exception(HRESULT errorCode);
    explicit Exception(const String& message);
    Exception(const String& message, HRESULT errorCode);

    String GetMessage() override;
    HRESULT GetErrorCode() override;
    void SetInnerException(IException* inner) override;
    InterfacePtr<IException> GetInnerException() override;
    String ToString() override;

protected:
    // Derived classes build their own message once their fields are known.
    void SetMessage(const String& message);

private:
    InterfacePtr<IException> inner_;
    String message_;
    HRESULT errorCode_;
};
