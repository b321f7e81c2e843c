#include "cli/cli_messages.h"

#include "cli/cli_request.h"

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
    return "按这些数据生成的加载制度将超过" + std::to_string(kMaxCommandLineRows) + "行的上限。";
}
