#include "ViewModels/MainPageViewModel.h"

MainPageViewModel::MainPageViewModel() : selectedStore_(std::make_shared<StoreTreeViewModel>()) {}
