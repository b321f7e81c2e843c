#include "cli/cli_messages.h"

#include "cli/cli_request.h"
#include "protocol/plan_messages.h"

ExitStatus reportUsageError(std::ostream &err, const std::string &problem)
{
    err << kProgram << ": 请输入正确的相关数据：" << problem << "。\n"
        << "请运行 " << kProgram << " --help 查看用法。\n";
    return ExitStatus::UsageError;
}

ExitStatus reportNoProtocol(std::ostream &err, const std::string &reason, const std::string &advice)
{
    err << kProgram << ": 请检查相关数据：" << reason << "\n" << advice << "\n";
    return ExitStatus::NoProtocol;
}

std::string tooManyRowsReason()
{
    return protocol::tooManyRowsMessage(kMaxCommandLineRows) + "。";
}
