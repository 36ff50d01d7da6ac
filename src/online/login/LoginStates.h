#pragma once

#include "data/protocol/Records.h"
#include "framework/core/flow/WorkFlow.h"
#include "online/net/RpcResult.h"

namespace GameLogic {
class LoginManager;
}

// A step of the login.
class ILoginState : public Core::WorkFlowState {
 public:
  engine::Ref<GameLogic::LoginManager> mgr;

 protected:
  using ERpcResult = Core::Network::ERpcResult;
  using Answer = engine::Shared<Korvel::ProtoBase>;

  void ToFailState();
  void ToEndState();
};

// Signs up when the save has no player id yet, and else logs in.
class ReqLoginState : public ILoginState {
 public:
  // Begins a new series of tries.
  void ReSign();

 protected:
  void OnEnter() override;
  void OnStop() override { count = 0; }

 private:
  // Logs in, or signs up an account that the server has not named yet.
  void Admit();
  void SignUp();
  void OnLogin(ERpcResult, int, Answer msg);
  void OnSignUp(ERpcResult, int, Answer msg);

  int count = 0;  // tries in this series
};

// Asks what backup the server has, and lets the player choose when that is further on than the local save.
class ReqPlayerInfoState : public ILoginState {
 public:
  // The player id that the server last named as the backup's owner.
  int BackupOwner() const { return pb->pid; }
  // What the server last said of the backup.
  const Korvel::res_data_info& Info() const { return *pb; }

 protected:
  void OnEnter() override;

 private:
  void OnPlayerInfo(ERpcResult, int, Answer msg);
  void ShowChoice();
  void OnChoice(bool useServer);
  void OnDownload(ERpcResult, int, Answer msg);
  void UseServerSave(const std::string& archive);
  void KeepLocalSave();

  engine::Shared<Korvel::res_data_info> pb;
};

// Downloads the backup and puts it in the local save's place.
class ReqServerDataState : public ILoginState {
 protected:
  void OnEnter() override;

 private:
  void OnDownload(ERpcResult, int, Answer msg);
};

// The flow rests in one of these two until the next login.
class LoginFinishState : public ILoginState {
 protected:
  void OnEnter() override;
};

class LoginFailState : public ILoginState {
 protected:
  void OnEnter() override;
};
