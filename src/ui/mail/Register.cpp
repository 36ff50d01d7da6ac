/*
 * Ties the classes of the mailbox and the sign-in to the engine's registry, each under a string
 * equal to its class name.
 */
#include "ui/mail/MailDetailPanel.h"
#include "ui/mail/MailPanel.h"
#include "ui/mail/SignPanel.h"

using engine::Register;

void RegisterUiMail() {
  Register<MailDetailPanel>("MailDetailPanel");
  Register<MailDetailPanelUI>("MailDetailPanelUI");
  Register<MailListItem>("MailListItem");
  Register<MailListItemUI>("MailListItemUI");
  Register<MailPanel>("MailPanel");
  Register<MailPanelUI>("MailPanelUI");
  Register<SignPanel>("SignPanel");
  Register<SignPanelItemNew>("SignPanelItemNew");
}
